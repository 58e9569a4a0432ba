// Triangles of a picture: a .mesh file of JSON, shown by a MeshRenderer on the node of a MeshFilter.
//
//   {"vertices": [[0,0], [1,0], [0,1]], "uvs": [[0,0], [1,0], [0,1]], "colors": ["#ffffff", ...], "triangles": [0,1,2]}
//
// Positions are in world units. Without uvs every corner takes the picture's centre; without colours they are white.
#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Changes.h"

namespace Tovane {

class Mesh : public Asset {
 public:
  Mesh() = default;
  // Throws DataError, naming the file, when a list has the wrong length or a triangle names a missing vertex.
  Mesh(std::string_view json, const std::string& file);

  void Describe(Fields& fields) { OPTIONAL_FIELDS(m_Name, m_Vertices, m_Uvs, m_Colors, m_Triangles); }

  // Its own name, or else its file's.
  std::string MeshName() const { return m_Name.empty() ? Name() : m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }

  int VertexCount() const { return static_cast<int>(m_Vertices.size()); }
  int TriangleCount() const { return static_cast<int>(m_Triangles.size() / 3); }
  const std::vector<MeshVertex>& Vertices() const { return m_Shape; }
  const std::vector<int>& Indices() const { return m_Triangles; }

  // For meshes made at run time.
  void SetShape(std::vector<MeshVertex> vertices, std::vector<int> triangles);

 private:
  void Check(const std::string& file);

  std::string m_Name;
  std::vector<Vec2> m_Vertices, m_Uvs;
  std::vector<Color> m_Colors;
  std::vector<int> m_Triangles;
  std::vector<MeshVertex> m_Shape;
};

// Holds the mesh that a renderer on its node shows.
class MeshFilter : public Behaviour {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(m_Mesh); }

  const AssetPtr<Mesh>& sharedMesh() const { return m_Mesh; }
  void SetSharedMesh(AssetPtr<Mesh> mesh) { Changes::Set(*this, m_Mesh, std::move(mesh)); }

 private:
  AssetPtr<Mesh> m_Mesh;
};

// The mesh of the node's MeshFilter, with a picture, this renderer's colour and its material.
class MeshRenderer : public Renderer {
 public:
  void Describe(Fields& fields) override;
  void Draw(Painter& painter) override;

  const SpritePtr& Texture() const { return m_Texture; }
  void SetTexture(SpritePtr texture) { Changes::Set(*this, m_Texture, std::move(texture)); }

 private:
  SpritePtr m_Texture;
};

}  // namespace Tovane
