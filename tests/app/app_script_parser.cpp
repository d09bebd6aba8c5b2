// The script language's reading: words, key chords, lines and whole scripts.
#include <gtest/gtest.h>

#include "driver_verbs.h"
#include "key_names.h"
#include "script_parser.h"
#include "script_tokens.h"
#include "key_codes.h"

using namespace layouthost;

namespace {

// The fails flag picks the branch in the loop below, and words is read only when the line must
// split. An empty list does not mean failure by itself: the case with an empty line expects
// success with no words.
struct WordsCase {
  const char *line;
  std::vector<std::string> words;  // empty with error set: must fail
  bool fails = false;
};

TEST(ScriptWords, SplitsPlainAndQuotedWords) {
  // Blanks and tabs separate words, and quotes keep blanks inside one word; "" counts as a word of
  // its own. A backslash escapes only a quote or another backslash, so a\b keeps its backslash. A
  // quote may open only at the start of a word and must be followed by a blank or the end, which
  // is why say"hi" and "a"b fail along with the unclosed quote.
  const WordsCase cases[] = {
      {"click Add", {"click", "Add"}},
      {"  type\t\"Name\"   \"Take 2\"  ", {"type", "Name", "Take 2"}},
      {"type Name \"\"", {"type", "Name", ""}},
      {R"(log "say \"hi\" \\ there")", {"log", R"(say "hi" \ there)"}},
      {R"(log "a\b")", {"log", R"(a\b)"}},
      {"", {}},
      {"log \"open", {}, true},
      {"log say\"hi\"", {}, true},
      {"log \"a\"b", {}, true},
  };
  for (const auto &item : cases) {
    std::string error;
    auto words = splitWords(item.line, error);
    if (item.fails) {
      EXPECT_FALSE(words) << item.line;
      EXPECT_FALSE(error.empty()) << item.line;
    } else {
      ASSERT_TRUE(words) << item.line << ": " << error;
      EXPECT_EQ(*words, item.words) << item.line;
    }
  }
}

TEST(ScriptWords, QuotingReadsBack) {
  // The leading x puts the quoted word second, so the size check catches an empty word that
  // vanished as well as a blank or tab that split one. The last two samples hold quotes with a
  // trailing backslash, and a real tab character.
  for (std::string word : {"Add", "Take 2", "", R"(say "hi" \)", "a\tb"}) {
    std::string error;
    auto words = splitWords("x " + quoteWord(word), error);
    ASSERT_TRUE(words) << word;
    ASSERT_EQ(words->size(), 2u);
    EXPECT_EQ((*words)[1], word);
  }
}

// A key of 0 marks text that must be refused, and modifiers is then not compared. Modifiers are
// listed in the order they are written in the text.
struct ChordCase {
  const char *text;
  std::vector<int> modifiers;
  int key;  // 0: must not read
};

TEST(ScriptKeys, ReadsChords) {
  // Single characters keep their case, so m and M differ, while key names such as enter and DOWN
  // ignore it. Plus is both separator and key: shift++ is shift with the plus key, but shift+ has
  // no key and is refused. A modifier name alone is itself the key. F3 is written as KEY_F1 + 2,
  // which relies on the function key codes running in sequence.
  const ChordCase cases[] = {
      {"m", {}, 'm'},
      {"M", {}, 'M'},
      {"*", {}, '*'},
      {"+", {}, '+'},
      {"-", {}, '-'},
      {"=", {}, '='},
      {"Return", {}, KEY_RETURN},
      {"enter", {}, KEY_RETURN},
      {"Esc", {}, KEY_ESCAPE},
      {"Tab", {}, KEY_TAB},
      {"Space", {}, KEY_SPACE},
      {"Delete", {}, KEY_DELETE},
      {"Up", {}, KEY_UP},
      {"DOWN", {}, KEY_DOWN},
      {"F1", {}, KEY_F1},
      {"f12", {}, KEY_F12},
      {"shift+F3", {KEY_SHIFT}, KEY_F1 + 2},
      {"ctrl+Up", {KEY_CTRL}, KEY_UP},
      {"Ctrl+Shift+Down", {KEY_CTRL, KEY_SHIFT}, KEY_DOWN},
      {"shift++", {KEY_SHIFT}, '+'},
      {"ctrl+=", {KEY_CTRL}, '='},
      {"Shift", {}, KEY_SHIFT},
      {"F13", {}, 0},
      {"F0", {}, 0},
      {"alt+x", {}, 0},
      {"shift+", {}, 0},
      {"Foo", {}, 0},
      {"", {}, 0},
      {" ", {}, 0},
  };
  for (const auto &item : cases) {
    auto chord = readKeyChord(item.text);
    if (item.key == 0) {
      EXPECT_FALSE(chord) << item.text;
      // A refused chord is empty, so the checks below must not dereference it.
      continue;
    }
    ASSERT_TRUE(chord) << item.text;
    EXPECT_EQ(chord->key, item.key) << item.text;
    EXPECT_EQ(chord->modifiers, item.modifiers) << item.text;
  }
}

// Seven is an arbitrary line number that a test can look for in the result. The check is an EXPECT
// because a fatal ASSERT cannot be used in a function that returns a value; on failure a default
// ScriptLine lets the caller carry on.
ScriptLine parsed(const char *text) {
  std::string reason;
  auto line = parseLine(7, text, reason);
  EXPECT_TRUE(line) << text << ": " << reason;
  return line.value_or(ScriptLine{});
}

// The mirror of parsed: the line must be refused, and the reason is handed back for the caller to
// search.
std::string refusal(const char *text) {
  std::string reason;
  auto line = parseLine(7, text, reason);
  EXPECT_FALSE(line) << text;
  return reason;
}

TEST(ScriptLines, CommentsAndBlankLines) {
  // The # wins over a following @, so a driver line that is commented out is not read. A lone
  // carriage return counts as blank, which lets scripts with Windows line ends have empty lines.
  for (const char *text : {"", "   ", "# a comment", "  #@frame x", "\r"})
    EXPECT_EQ(parsed(text).kind, ScriptLine::Kind::Comment) << text;
}

TEST(ScriptLines, CommandLinesKeepTheirTextWhole) {
  // Only the ends are trimmed, including the carriage return. The two blanks after LoadScene must
  // survive, since a command text is not split into words.
  ScriptLine line = parsed("  LoadScene  my scene.lws \r");
  EXPECT_EQ(line.kind, ScriptLine::Kind::Command);
  EXPECT_EQ(line.text, "LoadScene  my scene.lws");
  EXPECT_EQ(line.number, 7);
  // A quote in a command text is Layout's business, not the script's.
  EXPECT_EQ(parsed("Say \"open").kind, ScriptLine::Kind::Command);
}

TEST(ScriptLines, DriverLinesPickTheirForm) {
  // The form is the index, from 0, of the argument pattern that matched. For example @click takes
  // one label as form 0 and two coordinates as form 1, while @type with a label and a text is form
  // 0 and with the text alone is form 1. Quotes are already removed from the arguments.
  struct Case {
    const char *text;
    const char *verb;
    std::vector<std::string> arguments;
    int form;
  };
  const Case cases[] = {
      {"@frame 12", "frame", {"12"}, 0},
      {"@time -1.5e-3", "time", {"-1.5e-3"}, 0},
      {"@click \"Add\"", "click", {"Add"}, 0},
      {"@click 30 120", "click", {"30", "120"}, 1},
      {"@row \"Markers\" 2", "row", {"Markers", "2"}, 0},
      {"@row \"Markers\" 2 x 12", "row", {"Markers", "2", "x", "12"}, 1},
      {"@type \"Name\" \"Take 2\"", "type", {"Name", "Take 2"}, 0},
      {"@type \"Take 2\"", "type", {"Take 2"}, 1},
      {"@save", "save", {}, 0},
      {"@save \"out dir/a.lws\"", "save", {"out dir/a.lws"}, 1},
      {"@key shift+F3", "key", {"shift+F3"}, 0},
      {"@answer yes", "answer", {"yes"}, 0},
      {"@close", "close", {}, 0},
      {"@expect range 1 60 +1", "expect", {"range", "1", "60", "+1"}, 0},
      {"@expect log \"GoToFrame 10\"", "expect", {"log", "GoToFrame 10"}, 0},
      {"@expect open \"TallyMarker\" 1", "expect", {"open", "TallyMarker", "1"}, 0},
  };
  for (const auto &item : cases) {
    ScriptLine line = parsed(item.text);
    ASSERT_EQ(line.kind, ScriptLine::Kind::Driver) << item.text;
    // A fatal check, because the next line dereferences the verb.
    ASSERT_NE(line.verb, nullptr) << item.text;
    EXPECT_EQ(line.verb->name, item.verb) << item.text;
    EXPECT_EQ(line.arguments, item.arguments) << item.text;
    EXPECT_EQ(line.form, item.form) << item.text;
  }
}

TEST(ScriptLines, MalformedDriverLinesSayWhy) {
  struct Case {
    const char *text;
    const char *reason;
  };
  // Each reason is only a part of the full message. Driver names are case sensitive, unlike key
  // names, so @Frame is unknown. Wrong counts and wrong types both give the usage text: twelve and
  // nan are no frames, and 1.5 is no step.
  const Case cases[] = {
      {"@", "needs a name"},
      {"@ frame 1", "needs a name"},
      {"@frob 1", "unknown driver line @frob"},
      {"@Frame 1", "unknown driver line @Frame"},
      {"@frame", "usage: @frame FRAME"},
      {"@frame twelve", "usage: @frame FRAME"},
      {"@frame 1 2", "usage: @frame FRAME"},
      {"@frame nan", "usage: @frame FRAME"},
      {"@range 1 60", "usage: @range FIRST LAST STEP"},
      {"@range 1 60 1.5", "usage: @range FIRST LAST STEP"},
      {"@answer maybe", "usage: @answer yes|no"},
      {"@click 30 120 7", "usage: @click"},
      {"@row \"Markers\" 2 y 12", "usage: @row"},
      {"@key alt+x", "usage: @key"},
      {"@close now", "usage: @close"},
      {"@type \"Name", "not closed"},
      {"@expect", "needs a kind"},
      {"@expect colour red", "unknown @expect kind colour"},
      {"@expect frame", "usage: @expect frame N"},
      {"@expect log", "usage: @expect log"},
      {"@expect log a b", "usage: @expect log"},
      {"@expect open \"TallyMarker\"", "usage: @expect open"},
      {"@expect value \"Time\" soon", "usage: @expect value"},
  };
  for (const auto &item : cases)
    EXPECT_NE(refusal(item.text).find(item.reason), std::string::npos)
        << item.text << " gave: " << refusal(item.text);
}

TEST(ScriptFiles, EveryMalformedLineIsReportedWithItsNumber) {
  std::vector<ParseError> errors;
  auto script = parseScript("t.tlh", "GoToFrame 1\r\n@frob\r\n# fine\n@frame x\n@frame 2", errors);
  EXPECT_FALSE(script);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].line, 2);
  EXPECT_EQ(errors[0].text, "@frob");
  EXPECT_EQ(errors[1].line, 4);
  EXPECT_EQ(errors[1].text, "@frame x");
}

TEST(ScriptFiles, ReadsEveryLineInOrder) {
  std::vector<ParseError> errors;
  // The blank line stays in the list as an entry of its own, so the index plus one equals the line
  // number here. The final line end does not add a fourth line.
  auto script = parseScript("t.tlh", "GoToFrame 1\n\n@frame 2\n", errors);
  ASSERT_TRUE(script);
  EXPECT_EQ(script->name, "t.tlh");
  ASSERT_EQ(script->lines.size(), 3u);
  EXPECT_EQ(script->lines[0].kind, ScriptLine::Kind::Command);
  EXPECT_EQ(script->lines[2].number, 3);
  EXPECT_EQ(script->lines[2].kind, ScriptLine::Kind::Driver);
}

}  // namespace
