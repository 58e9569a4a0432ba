/*
 * Parses template text in three stages: physical lines are stripped of comments and joined into
 * logical ones, a scanner reads the words and values of each, and a recursive parser builds nodes
 * by indentation. A base template is fetched as a complete outline, and the lines below the node
 * that names it then amend that copy. Each outline entry keeps the file and line it came from, for
 * errors raised here or later while the tree is built.
 */
#include "platform/scene/TemplateParser.h"

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/scene/Template.h"

namespace Tovane {
namespace {

// The line feed counts as a blank because continuation lines are joined with one.
constexpr std::string_view kBlanks = " \n\r";

// Reads the words, settings and values of one line.
class Scanner {
 public:
  // Only a view is kept, so the line must outlive the scanner.
  explicit Scanner(std::string_view text) : m_Rest(text) {}

  bool Take(char wanted) {
    SkipBlanks();
    return TakeAdjacent(wanted);
  }

  std::string Word() {
    SkipBlanks();
    if (TakeAdjacent('"')) return RestOfQuote();
    // A colon or a star does not end a word. "Row*3" is thus one word, and a base needs a blank
    // before its colon: "Row : Base".
    const std::string_view word = m_Rest.substr(0, m_Rest.find_first_of(" \n\r=,[]{}\""));
    if (word.empty())
      throw DataError(m_Rest.empty() ? "the line ends too soon" : Format("unexpected {0}", m_Rest.substr(0, 1)));
    m_Rest.remove_prefix(word.size());
    return std::string(word);
  }

  // key=value pairs, up to `closer` or the end of the line.
  ValueMap Settings(char closer = 0) {
    ValueMap settings;
    // If the line ends before the closer, Word() finds nothing and throws, so an open brace cannot
    // loop forever.
    while (closer ? !Take(closer) : !Trim(m_Rest).empty()) {
      const std::string key = Word();
      // The equals sign must touch the key, though blanks may follow it.
      if (!TakeAdjacent('=')) throw DataError(Format("expected {0}=value", key));
      settings.Set(key, Tuple());
    }
    return settings;
  }

 private:
  // When only blanks are left the search gives npos; the minimum turns that into "remove
  // everything".
  void SkipBlanks() { m_Rest.remove_prefix(std::min(m_Rest.find_first_not_of(kBlanks), m_Rest.size())); }

  bool TakeAdjacent(char wanted) {
    if (!m_Rest.starts_with(wanted)) return false;
    m_Rest.remove_prefix(1);
    return true;
  }

  std::string RestOfQuote() {
    std::string text;
    while (!TakeAdjacent('"')) {
      const bool escaped = TakeAdjacent('\\');
      if (m_Rest.empty()) throw DataError("a quote is not closed");
      // After a backslash, n becomes a line feed and any other character stands for itself, so \"
      // does not close the quote.
      text += escaped && m_Rest.front() == 'n' ? '\n' : m_Rest.front();
      m_Rest.remove_prefix(1);
    }
    return text;
  }

  // One value, or several joined by commas.
  Value Tuple() {
    // A lone value stays bare, while 10,20 becomes a list of two. The comma must touch the value
    // before it. The parentheses matter: braces would put the 1 into the list as an item.
    ValueList items(1, Single());
    while (TakeAdjacent(',')) items.push_back(Single());
    return items.size() == 1 ? items.front() : Value(std::move(items));
  }

  Value Single() {
    if (Take('{')) return Settings('}');
    // Quoted text skips Interpret, so "12" in quotes stays text.
    if (Take('"')) return RestOfQuote();
    if (!Take('[')) return Interpret(Word());
    // Blanks separate the items and commas bind tighter: [1,2 3,4] is a list of two pairs. Unlike
    // a tuple, brackets around one item still give a list.
    ValueList items;
    while (!Take(']')) items.push_back(Tuple());
    return items;
  }

  static Value Interpret(const std::string& word) {
    if (word == "none") return {};
    if (word == "true" || word == "false") return word == "true";
    const bool isId = word.size() > 1 && word[0] == '0' && word[1] != '.';  // "010002" keeps its zeros.
    // Any character outside signs, dots and digits makes the word text, so 1e5 is not read as a
    // number.
    if (isId || word.find_first_not_of("-.0123456789") != word.npos) return word;
    if (const auto whole = ParseNumber<int>(word)) return *whole;
    if (const auto fraction = ParseNumber<double>(word)) return *fraction;
    return word;
  }

  std::string_view m_Rest;
};

// The origin and indent are those of the first physical line, also when others were joined to it.
struct Line {
  std::string origin;
  size_t indent;
  std::string text;
};

std::string_view WithoutComment(std::string_view line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    // An escaped character is skipped, so \" does not toggle the quoting, and a double slash
    // inside quotes is kept.
    if (line[i] == '\\')
      ++i;
    else if (line[i] == '"')
      quoted = !quoted;
    else if (!quoted && line.substr(i).starts_with("//"))
      return line.substr(0, i);
  }
  return line;
}

// A line that starts with a setting or a bracket continues the one before it.
bool IsContinuation(std::string_view text) {
  // The first mark decides: "size=1,2" and "]" continue the line before, while "Title size=1"
  // meets a blank first and "Title" has no mark, so both start a new line.
  const size_t mark = text.find_first_of(" =[]{}");
  return mark != text.npos && text[mark] != ' ' && (mark == 0 || text[mark] == '=');
}

std::vector<Line> ReadLines(std::string_view text, const std::string& file) {
  std::vector<Line> lines;
  int number = 0;
  for (const std::string_view raw : Split(text, '\n')) {
    // Empty and comment lines are counted too, which keeps the origins true to the file.
    ++number;
    const std::string_view content = Trim(WithoutComment(raw));
    if (content.empty()) continue;
    if (!lines.empty() && IsContinuation(content)) {
      lines.back().text.append("\n").append(content);
    } else {
      lines.push_back({Format("{0}:{1}", file, number), raw.find_first_not_of(' '), std::string(content)});
    }
  }
  return lines;
}

void Amend(ValueMap& settings, const ValueMap& changes) {
  for (const auto& [key, value] : changes) settings.Set(key, value);
}

class Parser {
 public:
  Parser(std::vector<Line> lines, TemplateLookup findBase)
      : m_Lines(std::move(lines)), m_FindBase(std::move(findBase)) {}

  // The node is parsed into a nameless parent, so the top node needs no special path. The handler
  // blames the line taken last; that index is valid because the list is never empty and ParseNode
  // takes a line before it can throw.
  NodeOutline Parse() {
    try {
      NodeOutline top;
      ParseNode(top);
      if (m_Next < m_Lines.size()) RefuseNextLine("a template has one top node");
      // A starred top node passes only if it yields exactly one copy.
      if (top.children.size() != 1) throw DataError("the top node cannot be repeated");
      return std::move(top.children.front());
    } catch (const DataError& error) {
      throw DataError(m_Lines[m_Next - 1].origin + ": " + error.what());
    }
  }

 private:
  const Line& TakeLine() { return m_Lines[m_Next++]; }

  [[noreturn]] void RefuseNextLine(const char* reason) {
    // Taking the line first makes the handler in Parse() name it, and not the one before.
    TakeLine();
    throw DataError(reason);
  }

  // Name[*COUNT] [: BASE] [settings], and the lines indented below it.
  void ParseNode(NodeOutline& parent) {
    const Line& line = TakeLine();
    Scanner scanner(line.text);
    const std::string name = scanner.Word();
    const size_t star = name.find('*');

    // A name already among the children, from the base or from an earlier line, is amended in
    // place. A path such as Panel/Title reaches deeper.
    NodeOutline* existing = star == name.npos ? FindChild(parent, name) : nullptr;
    NodeOutline fresh;
    if (scanner.Take(':')) {
      if (existing) throw DataError(name + " is already there, so it cannot start from another template");
      fresh = m_FindBase(scanner.Word());
    }
    // Comes after the lookup, since the base's outline brings its own name.
    fresh.name = name;

    NodeOutline& node = existing ? *existing : fresh;
    node.origin = line.origin;
    Amend(node.settings, scanner.Settings());
    // Adds only below this node, so `existing`, which points into the parent's list, stays valid.
    // It also has to run before Repeat, so that each copy gets the whole body.
    ParseBody(node, line.indent);

    if (star != name.npos) {
      Repeat(parent, fresh, name.substr(0, star), name.substr(star + 1));
    } else if (!existing) {
      parent.children.push_back(std::move(fresh));
    }
  }

  void ParseBody(NodeOutline& node, size_t indent) {
    if (m_Next == m_Lines.size()) return;
    // The first line below sets the indent for its siblings. With a node at 0 and its first child
    // at 4, a later line at 2 is refused, while one at 0 ends the body.
    const size_t bodyIndent = m_Lines[m_Next].indent;
    while (m_Next < m_Lines.size() && m_Lines[m_Next].indent > indent) {
      const Line& line = m_Lines[m_Next];
      if (line.indent != bodyIndent) RefuseNextLine("the indentation matches no line above");
      line.text.starts_with('+') || line.text.starts_with('-') ? ParseBehaviour(node) : ParseNode(node);
    }
  }

  // +Class [settings] adds or amends a behaviour; -Class takes one of the base template's away.
  void ParseBehaviour(NodeOutline& node) {
    const Line& line = TakeLine();
    Scanner scanner(std::string_view(line.text).substr(1));
    const std::string className = scanner.Word();
    // Found by class name, so a second +Class line on a node amends the first instead of adding
    // another.
    auto behaviour = std::ranges::find(node.behaviours, className, &BehaviourOutline::className);
    const bool exists = behaviour != node.behaviours.end();

    if (line.text.starts_with('-')) {
      if (!exists) throw DataError("no " + className + " to take away");
      node.behaviours.erase(behaviour);
      return;
    }
    if (!exists) behaviour = node.behaviours.insert(behaviour, {className});
    // The origin moves to the amending line, which later errors then name, even for settings that
    // came from the base.
    behaviour->origin = line.origin;
    Amend(behaviour->settings, scanner.Settings());
  }

  static NodeOutline* FindChild(NodeOutline& parent, const std::string& path) {
    NodeOutline* node = &parent;
    for (const std::string_view name : Split(path, '/')) {
      const auto child = std::ranges::find(node->children, name, &NodeOutline::name);
      if (child == node->children.end()) {
        // Only a plain name may be missing, which means a new node. A path amends what is there,
        // so each of its parts must exist.
        if (name != path) throw DataError(Format("no node \"{0}\" to amend", path));
        return nullptr;
      }
      node = &*child;
    }
    return node;
  }

  static void Repeat(NodeOutline& parent, const NodeOutline& node, const std::string& name, const std::string& times) {
    const std::optional<uint8_t> count = ParseNumber<uint8_t>(times);
    if (!count) throw DataError("expected a count after *");
    // Row*3 gives Row1, Row2 and Row3; a count of 0 adds nothing. The 8-bit count limits a line to
    // 255 copies.
    for (int i = 1; i <= *count; ++i) parent.children.emplace_back(node).name = name + std::to_string(i);
  }

  std::vector<Line> m_Lines;
  TemplateLookup m_FindBase;
  size_t m_Next = 0;
};

// Returns a copy, so amending it leaves the shared template as it was.
NodeOutline BuiltInOutline(const std::string& name) { return Resources().Require<Template>(name)->Outline(); }

}  // namespace

NodeOutline ParseTemplate(std::string_view text, const std::string& file, const TemplateLookup& findBase) {
  std::vector<Line> lines = ReadLines(text, file);
  // Refused here because the parser needs at least one line, for its first node and for its error
  // messages.
  if (lines.empty()) throw DataError(file + ":1: the template is empty");
  return Parser(std::move(lines), findBase ? findBase : BuiltInOutline).Parse();
}

}  // namespace Tovane
