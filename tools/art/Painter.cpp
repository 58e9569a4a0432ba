/*
 * Draws SVG text from the parts and settings of a sketchbook. The constructor gathers the
 * settings, Picture wraps a part in a complete document, and Draw goes through the part's lines.
 * Fill replaces each $name in a line, and Stamp draws another part inside the current one with a
 * copy of the painter, which leads back into Draw. Errors carry the source line they belong to.
 */
#include "tools/art/Painter.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Art {
namespace {

// Limits nested settings and nested parts, each with its own count, so that one that refers to
// itself ends in an error and not in a stack overflow.
constexpr int kMaxDepth = 32;
// Any other character ends a name, so "$cell2" is the setting "cell" followed by a 2, and a dot
// can start a tone.
constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyz_";

// A lighter or darker version of a colour. The gamma makes shadows richer, where scaling alone would make them grey.
struct Tone {
  std::string_view suffix;
  // Applied to levels from 0 to 1: above 1 it darkens the middle, below 1 it lightens it, and 0
  // and 1 stay put.
  double gamma;
  double scale;
  // How far the result then moves towards white: 0.65 takes a level of 0 to 166.
  double white;
};
constexpr Tone kTones[] = {{".pale", 1, 1, 0.65},
                           {".light", 0.9, 1, 0.25},
                           {".dim", 1.16, 0.95, 0},
                           {".dark", 1.36, 0.88, 0},
                           {".deep", 1.7, 0.72, 0}};

std::string Toned(const Line& colour, const Tone& tone) {
  const std::string& hex = colour.text;
  // Six lower-case digits are required, which also ensures that stoi below cannot fail.
  if (hex.size() != 7 || hex[0] != '#' || hex.find_first_not_of("0123456789abcdef", 1) != std::string::npos) {
    throw SourceError(colour, hex + " is not a colour like #35c4a0");
  }
  std::string toned = "#";
  for (const int digit : {1, 3, 5}) {
    // With ".dark", the channel 80 is 128 / 255 ≈ 0.502, which becomes 0.502^1.36 × 0.88 ≈ 0.345,
    // or 88, written as 58.
    const double level = tone.scale * std::pow(std::stoi(hex.substr(digit, 2), nullptr, 16) / 255.0, tone.gamma);
    toned += fmt::format("{:02x}", std::lround(255 * std::lerp(level, 1.0, tone.white)));
  }
  return toned;
}

}  // namespace

Painter::Painter(const Sketchbook& book, const std::string& kind, const Section& subject)
    : m_Book(&book), m_Subject(subject.heading) {
  // Later settings replace earlier ones: the palette gives way to the kind's defaults, and those
  // to the subject's own lines. The id comes last, so no line can change it.
  Adopt(book.Get("defaults", "palette", m_Subject));
  Adopt(book.Get("defaults", kind, m_Subject));
  Adopt(subject);
  m_Settings["id"] = {m_Subject.place, subject.name};
}

void Painter::Adopt(const Section& settings) {
  for (const Line& line : settings.lines) {
    const size_t gap = line.text.find(' ');
    // Without a space, `gap` is npos and this search finds nothing either, so one check catches
    // both a lone name and a missing value.
    const size_t value = line.text.find_first_not_of(' ', gap);
    if (value == std::string::npos) throw SourceError(line, "expected a name and a value");
    // Stored unfilled. A default that mentions $line therefore picks up the subject's own line,
    // whatever the order of the two.
    m_Settings[line.text.substr(0, gap)] = {line.place, line.text.substr(value)};
  }
}

Painter Painter::With(const std::string& name, const std::string& value) const {
  Painter copy = *this;
  copy.m_Settings[name] = {m_Subject.place, value};
  return copy;
}

double Painter::Number(const std::string& name) const {
  const Line setting = Setting(name);
  return ToNumber(setting.text, setting);
}

Line Painter::Lookup(const std::string& name, const Line& asker, int depth) const {
  const auto found = m_Settings.find(name);
  if (found == m_Settings.end()) throw SourceError(asker, "$" + name + " is not set");
  if (depth > kMaxDepth) throw SourceError(asker, "$" + name + " is made of itself");
  // Keeps the place where the setting was written, so an error inside its value points there and
  // not at the line that used it.
  return {found->second.place, Fill(found->second, depth + 1)};
}

std::string Painter::Fill(const Line& line, int depth) const {
  std::string filled;
  std::string_view rest = line.text;
  for (size_t sign = rest.find('$'); sign != rest.npos; sign = rest.find('$')) {
    filled += rest.substr(0, sign);
    rest.remove_prefix(sign + 1);
    const std::string name(rest.substr(0, rest.find_first_not_of(kNameLetters)));
    rest.remove_prefix(name.size());
    Line value = Lookup(name, line, depth);
    // The tone applies to the filled value: if "line" is #808080, "$line.dark" gives #585858.
    // Without a known suffix, the text after the name stays as it is.
    const Tone* tone = std::ranges::find_if(kTones, [&](const Tone& t) { return rest.starts_with(t.suffix); });
    if (tone != std::end(kTones)) {
      value.text = Toned(value, *tone);
      rest.remove_prefix(tone->suffix.size());
    }
    filled += value.text;
  }
  return filled.append(rest);
}

std::string Painter::Draw(const std::string& part) const { return Draw(m_Book->Get("part", part, m_Subject), 0); }

std::string Painter::Draw(const Section& part, int depth) const {
  if (depth > kMaxDepth) throw SourceError(part.heading, part.name + " is made of itself");
  std::string svg;
  for (const Line& line : part.lines) {
    // The sign is looked for before filling, so a setting's value cannot turn a line into a stamp,
    // but the stamp's words may come from settings.
    svg += line.text.starts_with('@') ? Stamp({line.place, Fill(line).substr(1)}, depth) : Fill(line) + "\n";
  }
  return svg;
}

// "part [x y [scale [degrees]]] [name=value ...]"; a negative scale mirrors left and right.
std::string Painter::Stamp(const Line& line, int depth) const {
  const std::vector<std::string> words = Words(line.text);
  if (words.empty()) throw SourceError(line, "expected the name of a part");
  // A copy, so name=value reaches this part and the parts stamped inside it, but not the lines
  // that follow.
  Painter inner = *this;
  std::array<double, 4> placing{0, 0, 1, 0};
  size_t given = 0;
  for (auto word = words.begin() + 1; word != words.end(); ++word) {
    if (const size_t equals = word->find('='); equals != std::string::npos) {
      inner.m_Settings[word->substr(0, equals)] = {line.place, word->substr(equals + 1)};
    } else if (given < placing.size()) {
      placing[given++] = ToNumber(*word, line);
    } else {
      throw SourceError(line, "a part takes x, y, scale and degrees at most");
    }
  }
  const std::string svg = inner.Draw(m_Book->Get("part", words[0], line), depth + 1);
  // Without numbers there is nothing to place, so the part goes in without a group around it.
  if (given == 0) return svg;
  const auto [x, y, scale, degrees] = placing;
  // SVG applies these from right to left: scale, then turn, then move. "leaf 10 5 -2 90" gives
  // translate(10 5) rotate(90) scale(-2 2), where abs keeps the height upright.
  return fmt::format("<g transform=\"translate({} {}) rotate({}) scale({} {})\">\n{}</g>\n", x, y, degrees, scale,
                     std::abs(scale), svg);
}

std::string Painter::Picture(const std::string& part, double width, double height) const {
  // Moves the origin to the middle, so parts draw around 0 0: a width of 200 runs from -100 to
  // 100.
  return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">
<g transform="translate({2} {3})" stroke-linejoin="round" stroke-linecap="round">
{4}</g>
</svg>
)svg",
                     width, height, width / 2, height / 2, Draw(part));
}

}  // namespace Art
