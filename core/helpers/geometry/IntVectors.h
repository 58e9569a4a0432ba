// The framework's own whole-number vectors, with the arithmetic that grid code needs. A coordinate number outside the
// vector reads as 0 and writes nothing; a quotient by 0 is the zero vector.
#pragma once

namespace Tovane {

namespace IntVectorsDetail {
// Rounds toward zero, as int division does, so -7 by 2 gives -3 and not -4. Grid code that needs
// the cell below a negative coordinate has to adjust for that itself.
constexpr int Quotient(int value, int divisor) { return divisor == 0 ? 0 : value / divisor; }
}  // namespace IntVectorsDetail

struct Vector2Int {
  int x = 0;
  int y = 0;

  // Only declared here, because the struct is still incomplete inside its own body; the value
  // follows after it.
  static const Vector2Int zero;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x, int y) : x(x), y(y) {}
  constexpr Vector2Int(const Vector2Int&) = default;
  constexpr Vector2Int& operator=(const Vector2Int&) = default;

  constexpr void Set(int newX, int newY) { x = newX, y = newY; }

  // Index 0 is x and 1 is y. It returns a copy, so writing by index goes through SetAt.
  constexpr int operator[](int index) const { return index == 0 ? x : index == 1 ? y : 0; }
  // SetAt(1, 4) turns (7, 9) into (7, 4), while SetAt(2, 4) leaves it unchanged.
  constexpr void SetAt(int index, int value) {
    if (index == 0) x = value;
    if (index == 1) y = value;
  }

  // The operators work on each coordinate in plain int arithmetic without an overflow check, so
  // results have to fit an int.
  friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
  constexpr Vector2Int operator-() const { return {-x, -y}; }
  friend constexpr Vector2Int operator*(Vector2Int a, int k) { return {a.x * k, a.y * k}; }
  friend constexpr Vector2Int operator*(int k, Vector2Int a) { return a * k; }
  // (7, -7) / 2 gives (3, -3): each coordinate is divided and cut toward zero separately.
  friend constexpr Vector2Int operator/(Vector2Int a, int k) {
    return {IntVectorsDetail::Quotient(a.x, k), IntVectorsDetail::Quotient(a.y, k)};
  }
  friend constexpr bool operator==(Vector2Int, Vector2Int) = default;
};

// Being inline, the definition can sit in a header that many sources include without clashing at
// link time.
inline constexpr Vector2Int Vector2Int::zero{0, 0};

// Follows the same rules as Vector2Int with a third coordinate. The two types do not convert into
// each other.
struct Vector3Int {
  int x = 0;
  int y = 0;
  int z = 0;

  static const Vector3Int zero;

  constexpr Vector3Int() = default;
  constexpr Vector3Int(int x, int y, int z) : x(x), y(y), z(z) {}
  constexpr Vector3Int(const Vector3Int&) = default;
  constexpr Vector3Int& operator=(const Vector3Int&) = default;

  constexpr void Set(int newX, int newY, int newZ) { x = newX, y = newY, z = newZ; }

  // Unlike in Vector2Int, index 2 is valid here and reads z.
  constexpr int operator[](int index) const { return index == 0 ? x : index == 1 ? y : index == 2 ? z : 0; }
  constexpr void SetAt(int index, int value) {
    if (index == 0) x = value;
    if (index == 1) y = value;
    if (index == 2) z = value;
  }

  friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  constexpr Vector3Int operator-() const { return {-x, -y, -z}; }
  friend constexpr Vector3Int operator*(Vector3Int a, int k) { return {a.x * k, a.y * k, a.z * k}; }
  friend constexpr Vector3Int operator*(int k, Vector3Int a) { return a * k; }
  // A zero k is caught in Quotient for each coordinate, so the result is (0, 0, 0) and not a
  // division fault.
  friend constexpr Vector3Int operator/(Vector3Int a, int k) {
    using IntVectorsDetail::Quotient;
    return {Quotient(a.x, k), Quotient(a.y, k), Quotient(a.z, k)};
  }
  friend constexpr bool operator==(Vector3Int, Vector3Int) = default;
};

inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};

}  // namespace Tovane
