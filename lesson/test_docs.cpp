// The program outputs that the README, the pages of the lesson and the manual pages show, against
// what the programs print: a changed digit in either fails here. And each Italian page against
// its English edition: a command or a figure corrected in one edition alone fails too.
#include "fixtures.hpp"
#include "run_program.hpp"
#include "studio/aritmetica.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <clocale>
#include <cstdint>
#include <cwchar>
#include <cwctype>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace
{

// A command that a document shows with its output: "$ tallix 2 10" and the lines below it.
struct Shown {
    int line; // of the command, counted from 1
    std::string command;
    std::string output;
};

// The commands and outputs of the blocks between `open` and `close` lines: in each, a line that
// begins with "$ " is a command, and the lines after it, up to the next command or the end of the
// block, are what it prints. Blocks without a command are not outputs. A block indented as a whole
// (in a list item) counts too, its lines read without the indentation of its opening line.
std::vector<Shown> shownIn(const std::vector<std::string> &lines, const std::string &open,
                           const std::string &close)
{
    std::vector<Shown> shown;
    bool inBlock = false;
    bool afterCommand = false; // a command of this block came before
    std::size_t indent = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t blanks = lines[i].find_first_not_of(' ');
        const std::string trimmed = blanks == std::string::npos ? "" : lines[i].substr(blanks);
        if (!inBlock) {
            inBlock = trimmed == open;
            indent = blanks;
            afterCommand = false;
            continue;
        }
        if (trimmed == close) {
            inBlock = false;
            continue;
        }
        const std::string line = lines[i].substr(std::min(indent, lines[i].size()));
        if (line.starts_with("$ ")) {
            shown.push_back({static_cast<int>(i + 1), line.substr(2), ""});
            afterCommand = true;
        } else if (afterCommand) {
            shown.back().output += line + "\n";
        }
    }
    return shown;
}

// Markdown: the fenced blocks marked "console".
std::vector<Shown> shownInMarkdown(const std::string &text)
{
    return shownIn(linesOf(text), "```console", "```");
}

// A manual page's text, with the escapes that the pages use turned into the characters they stand
// for and the font changes dropped; \e last, as the backslash it leaves would start another. The
// page is read as a terminal shows it, where a blank at the end of a line cannot be seen: those are
// dropped from the expected and the printed lines.
std::string unescaped(std::string text)
{
    const std::vector<std::pair<std::string, std::string>> escapes{
        {"\\-", "-"},    {"\\(aq", "'"},  {"\\(dq", "\""}, {"\\(mu", "×"},  {"\\(S2", "²"},
        {"\\(ha", "^"},  {"\\(sr", "√"},  {"\\ ", " "},    {"\\%", ""},     {"\\&", ""},
        {"\\[`a]", "à"}, {"\\[`e]", "è"}, {"\\['e]", "é"}, {"\\[`i]", "ì"}, {"\\[`o]", "ò"},
        {"\\[`u]", "ù"}, {"\\[`E]", "È"}, {"\\fB", ""},    {"\\fR", ""},    {"\\fI", ""},
        {"\\fP", ""},    {"\\e", "\\"}};
    for (const auto &[escape, character] : escapes) {
        for (std::size_t at = text.find(escape); at != std::string::npos;
             at = text.find(escape, at + character.size()))
            text.replace(at, escape.size(), character);
    }
    return text;
}

std::string withoutTrailingBlanks(const std::string &text)
{
    std::string result;
    for (std::string line : linesOf(text)) {
        line.erase(line.find_last_not_of(' ') + 1);
        result += line + "\n";
    }
    return result;
}

std::vector<Shown> shownInManualPage(const std::string &text)
{
    std::vector<Shown> shown = shownIn(linesOf(unescaped(text)), ".EX", ".EE");
    for (Shown &s : shown)
        s.output = withoutTrailingBlanks(s.output);
    return shown;
}

// How a document marks what it shows.
enum class Format : std::uint8_t { Markdown, ManualPage };

std::vector<Shown> shownInDocument(const std::string &text, Format format)
{
    return format == Format::ManualPage ? shownInManualPage(text) : shownInMarkdown(text);
}

// A page of the tree: its path from the source folder ("lesson/figures.md") and how it marks what
// it shows.
struct Document {
    std::string path;
    Format format;
    friend void PrintTo(const Document &d, std::ostream *os)
    {
        *os << d.path;
    }
};

// The English and the Italian edition of a page are X.md and X.it.md, P.1.in and P.it.1.in.
constexpr std::array<std::string_view, 2> pageEndings{".md", ".1.in"};
constexpr std::string_view italianMark = ".it";

// The pages written in one edition: the project's own, in English.
constexpr std::array<std::string_view, 2> singleEdition{"README.md", "ENGINEERING.md"};

// Every page and manual page of the source tree, found anew at each run, so that a page added
// anywhere is read; build trees (a folder with a CMakeCache.txt) and .git are not the project's.
std::vector<Document> pagesOfTheTree()
{
    const std::filesystem::path root = SOURCE_DIR;
    std::vector<Document> pages;
    for (auto at = std::filesystem::recursive_directory_iterator(root);
         at != std::filesystem::recursive_directory_iterator(); ++at) {
        const std::filesystem::path &p = at->path();
        if (at->is_directory() &&
            (p.filename() == ".git" || std::filesystem::exists(p / "CMakeCache.txt"))) {
            at.disable_recursion_pending();
            continue;
        }
        const std::string name = p.filename().string();
        if (at->is_regular_file() && name.ends_with(pageEndings[0]))
            pages.push_back({p.lexically_relative(root).string(), Format::Markdown});
        else if (at->is_regular_file() && name.ends_with(pageEndings[1]))
            pages.push_back({p.lexically_relative(root).string(), Format::ManualPage});
    }
    std::ranges::sort(pages, {}, &Document::path);
    return pages;
}

std::string_view endingOf(const Document &d)
{
    return pageEndings[d.format == Format::ManualPage ? 1 : 0];
}

bool isItalian(const Document &d)
{
    return d.path.ends_with(std::string(italianMark) + std::string(endingOf(d)));
}

// The path of the page's other edition: X.it.md for X.md, and X.md for X.it.md.
std::string otherEdition(const Document &d)
{
    const std::string_view ending = endingOf(d);
    const std::string stem = d.path.substr(0, d.path.size() - ending.size());
    if (isItalian(d))
        return stem.substr(0, stem.size() - italianMark.size()) + std::string(ending);
    return stem + std::string(italianMark) + std::string(ending);
}

std::string fullPath(const std::string &path)
{
    return SOURCE_DIR "/" + path;
}

// A test's name from a page's path, as GoogleTest takes it: letters, digits and underscores.
std::string nameOf(const std::string &path)
{
    std::string name = path;
    std::ranges::replace_if(
        name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; }, '_');
    return name;
}

TEST(Pages, EachHasItsOtherEdition)
{
    const std::vector<Document> pages = pagesOfTheTree();
    for (const Document &d : pages) {
        if (std::ranges::find(singleEdition, d.path) != singleEdition.end())
            continue;
        const std::string other = otherEdition(d);
        EXPECT_TRUE(std::ranges::find(pages, other, &Document::path) != pages.end())
            << d.path << " has no other edition " << other;
    }
}

// The locales the pages' commands run under: an Italian student's machine, and the C library's
// own. The commands' output must not depend on which.
struct Locale {
    const char *name;
    friend void PrintTo(const Locale &l, std::ostream *os)
    {
        *os << l.name;
    }
};

class DocumentTest : public testing::TestWithParam<std::tuple<Document, Locale>>
{
};

// What `command` prints on standard output and error together, run in a new folder with the
// programs just built first on its PATH, under `locale` whatever the caller's. By bash, the shell a
// terminal gives the reader, whose printf reads numbers as the locale writes them (dash's does
// not).
std::string printedBy(const std::string &command, const Locale &locale)
{
    const std::filesystem::path folder = makeTempDir();
    RunOptions options;
    options.workdir = folder;
    options.hostProgram = true;
    options.locale = locale.name;
    const RunResult r =
        runProgram("/bin/bash",
                   {"-c", "export LANG=" + options.locale + " PATH=" PROGRAM_FOLDERS ":$PATH; { " +
                              command + "; } 2>&1"},
                   options);
    std::filesystem::remove_all(folder);
    return r.out + r.err;
}

// Why commands cannot run under `locale` here, or nullptr: it could not be made at configure, or
// it does not load, which leaves the commands in C, where a decimal comma never shows.
const char *whyNotUnder(const Locale &locale)
{
    if (const char *whyNot = localeUnavailable(locale.name))
        return whyNot;
    if (printedBy("locale charmap", locale) != "UTF-8\n")
        return "the locale does not load: the locales for the tests are made by ctest's fixture "
               "test_locales, which has not run in this build";
    return nullptr;
}

TEST_P(DocumentTest, ShowsWhatTheProgramsPrint)
{
    const auto &[doc, locale] = GetParam();
    if (const char *whyNot = whyNotUnder(locale))
        GTEST_SKIP() << locale.name << ": " << whyNot;
    const std::string text = readFile(fullPath(doc.path));
    const bool manualPage = doc.format == Format::ManualPage;
    // A command that sets the Italian locale itself needs it too, whichever locale the row runs in.
    const char *noItalian = whyNotUnder(Locale{"it_IT.UTF-8"});
    bool leftOut = false;
    for (const Shown &s : shownInDocument(text, doc.format)) {
        if (noItalian != nullptr && s.command.find("it_IT.UTF-8") != std::string::npos) {
            leftOut = true;
            continue;
        }
        const std::string printed = printedBy(s.command, locale);
        EXPECT_EQ(s.output, manualPage ? withoutTrailingBlanks(printed) : printed)
            << doc.path << ":" << s.line << ": $ " << s.command;
    }
    if (leftOut)
        GTEST_SKIP() << "the commands that set it_IT.UTF-8 left out: " << noItalian;
}

INSTANTIATE_TEST_SUITE_P(Documents, DocumentTest,
                         testing::Combine(testing::ValuesIn(pagesOfTheTree()),
                                          testing::Values(Locale{"it_IT.UTF-8"},
                                                          Locale{"C.UTF-8"})),
                         [](const testing::TestParamInfo<std::tuple<Document, Locale>> &row) {
                             return nameOf(std::get<0>(row.param).path) + "_" +
                                    nameOf(std::get<1>(row.param).name);
                         });

class PageTest : public testing::TestWithParam<Document>
{
};

// Commands shown with what one run of them printed, timings that no two runs print alike: shown
// outside the marked blocks on purpose.
constexpr std::array<std::pair<std::string_view, std::string_view>, 1> measured{
    {{"ENGINEERING.md", "$ taskset "}}};

// A command shown outside the marked blocks (a fence without "console", a manual page's .nf) would
// be run by no test.
TEST_P(PageTest, ShowsEveryCommandWhereItIsRun)
{
    const Document &doc = GetParam();
    const std::string text = readFile(fullPath(doc.path));
    std::vector<int> run;
    for (const Shown &s : shownInDocument(text, doc.format))
        run.push_back(s.line);
    const std::vector<std::string> lines =
        linesOf(doc.format == Format::ManualPage ? unescaped(text) : text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t blanks = lines[i].find_first_not_of(' ');
        const auto timed = [&](const auto &m) {
            return m.first == doc.path && lines[i].compare(blanks, m.second.size(), m.second) == 0;
        };
        if (blanks != std::string::npos && lines[i].compare(blanks, 2, "$ ") == 0 &&
            std::ranges::none_of(measured, timed)) {
            EXPECT_TRUE(std::ranges::find(run, static_cast<int>(i + 1)) != run.end())
                << doc.path << ":" << i + 1 << ": " << lines[i] << ": a command that no test runs";
        }
    }
}

// How a page writes a number: its decimal mark, and the mark between groups of three digits ("":
// none).
struct Convention {
    std::string_view decimal;
    std::string_view thousands;
};

constexpr Convention englishProse{".", ","};
// A narrow no-break space (U+202F) groups thousands.
constexpr Convention italianProse{",", "\u202F"};
// Code, commands and what they print, as the programs print and take them: "52,54p" is two numbers.
constexpr Convention asPrinted{".", ""};

std::size_t digitsAt(std::string_view text, std::size_t at)
{
    const std::size_t end = text.find_first_not_of("0123456789", at);
    return (end == std::string_view::npos ? text.size() : end) - std::min(at, text.size());
}

// Whether the character before `at` makes a digit there part of a name (k1, x87, -O3) and a minus
// there a subtraction (k−1, (2²⁷)−1).
bool followsOperand(std::string_view text, std::size_t at)
{
    if (at == 0)
        return false;
    const char c = text[at - 1];
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == ')' || c == ']';
}

bool negativeAt(std::string_view text, std::size_t at)
{
    for (const std::string_view minus : {"-", "−"}) {
        if (text.substr(0, at).ends_with(minus))
            return !followsOperand(text, at - minus.size());
    }
    return false;
}

// The plain spelling of the superscripts from `at` on ("⁻²⁴": "-24"), which write a power (2⁻²⁴,
// 7.35², 2ᵉ⁺¹), and where they end.
std::pair<std::string, std::size_t> superscriptAt(std::string_view text, std::size_t at)
{
    static const std::vector<std::pair<std::string_view, std::string_view>> superscripts{
        {"⁰", "0"}, {"¹", "1"}, {"²", "2"}, {"³", "3"}, {"⁴", "4"}, {"⁵", "5"}, {"⁶", "6"},
        {"⁷", "7"}, {"⁸", "8"}, {"⁹", "9"}, {"⁻", "-"}, {"⁺", "+"}, {"ᵉ", "e"}, {"ᵖ", "p"}};
    std::string plain;
    for (;;) {
        const auto found = std::ranges::find_if(
            superscripts, [&](const auto &s) { return text.substr(at).starts_with(s.first); });
        if (found == superscripts.end())
            return {plain, at};
        plain += found->second;
        at += found->first.size();
    }
}

// The number whose digits begin at `at`, spelled one way whatever the convention ("-" for its
// sign, its digits ungrouped, "." for its decimal mark, "^" before a power: "-2.5·10^-4"), and
// where it ends.
std::pair<std::string, std::size_t> numberAt(std::string_view text, std::size_t at,
                                             const Convention &convention)
{
    std::string number = negativeAt(text, at) ? "-" : "";
    std::size_t end = at + digitsAt(text, at);
    number += text.substr(at, end - at);
    while (!convention.thousands.empty() && text.substr(end).starts_with(convention.thousands) &&
           digitsAt(text, end + convention.thousands.size()) == 3) {
        end += convention.thousands.size();
        number += text.substr(end, 3);
        end += 3;
    }
    if (text.substr(end).starts_with(convention.decimal)) {
        const std::size_t fraction = end + convention.decimal.size();
        if (const std::size_t n = digitsAt(text, fraction); n > 0) {
            number += "." + std::string(text.substr(fraction, n));
            end = fraction + n;
        }
    }
    // An exponent as code writes it (1e-6, 1.296e+00).
    static const std::regex exponent("[eE][-+]?[0-9]+");
    if (std::cmatch m; std::regex_search(text.data() + end, text.data() + text.size(), m, exponent,
                                         std::regex_constants::match_continuous)) {
        number += m.str();
        end += static_cast<std::size_t>(m.length());
    }
    // A power of the number itself (2⁻²⁴), or of the ten it multiplies (1.5·10⁻⁴).
    auto [power, afterPower] = superscriptAt(text, end);
    constexpr std::string_view timesTen = "·10";
    if (power.empty() && text.substr(end).starts_with(timesTen)) {
        std::tie(power, afterPower) = superscriptAt(text, end + timesTen.size());
        if (!power.empty())
            number += timesTen;
    }
    if (power.empty())
        return {number, end};
    return {number + "^" + power, afterPower};
}

// The numbers of a text in the order written, read under `convention`.
std::vector<std::string> numbersIn(std::string_view text, const Convention &convention)
{
    std::vector<std::string> numbers;
    for (std::size_t at = 0; at < text.size();) {
        if (digitsAt(text, at) == 0 || followsOperand(text, at)) {
            ++at;
            continue;
        }
        auto [number, end] = numberAt(text, at, convention);
        numbers.push_back(std::move(number));
        at = end;
    }
    return numbers;
}

// A piece of a page read under one convention: prose under its edition's, code as printed.
struct Stretch {
    int line;
    std::string text;
    bool code;
};

// A Markdown page's stretches: fenced blocks and `spans` are code. A link's target is an address,
// not a figure (and an Italian page's anchors are Italian): it is left out.
std::vector<Stretch> stretchesOfMarkdown(const std::string &text)
{
    static const std::regex fence("^ *```");
    static const std::regex target(R"(\]\([^)]*\))");
    std::vector<Stretch> stretches;
    bool fenced = false;
    const std::vector<std::string> lines = linesOf(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int line = static_cast<int>(i + 1);
        if (std::regex_search(lines[i], fence)) {
            fenced = !fenced;
            continue;
        }
        if (fenced) {
            stretches.push_back({line, lines[i], true});
            continue;
        }
        for (std::size_t from = 0, piece = 0;; ++piece) {
            const std::size_t tick = lines[i].find('`', from);
            const std::string part = lines[i].substr(from, tick - from);
            const bool code = piece % 2 == 1;
            stretches.push_back({line, code ? part : std::regex_replace(part, target, "]"), code});
            if (tick == std::string::npos)
                break;
            from = tick + 1;
        }
    }
    return stretches;
}

// A comment, or one of groff's own requests (lower case: .nr, .hw), which set the layout.
bool writesNoText(const std::string &line)
{
    return line.starts_with(".\\\"") || (line.size() > 1 && line[0] == '.' &&
                                         std::islower(static_cast<unsigned char>(line[1])) != 0);
}

// A manual page's stretches, their escapes turned into characters: .EX blocks, .B lines and \fB
// spans are code; the lines that write no text are left out.
std::vector<Stretch> stretchesOfManualPage(const std::string &text)
{
    std::vector<Stretch> stretches;
    bool example = false;
    const std::vector<std::string> lines = linesOf(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int line = static_cast<int>(i + 1);
        const std::string &l = lines[i];
        example = (example || l == ".EX") && l != ".EE";
        if (writesNoText(l))
            continue;
        if (example || l.starts_with(".B ")) {
            stretches.push_back({line, unescaped(l), true});
            continue;
        }
        bool bold = false;
        for (std::size_t from = 0;;) {
            const std::size_t font = l.find("\\f", from);
            stretches.push_back({line, unescaped(l.substr(from, font - from)), bold});
            if (font == std::string::npos)
                break;
            bold = l.compare(font, 3, "\\fB") == 0;
            from = std::min(font + 3, l.size());
        }
    }
    return stretches;
}

// Each number that a page writes, its prose read under `prose`, with the line where it first
// appears.
std::map<std::string, int> figuresOf(const std::string &text, Format format,
                                     const Convention &prose)
{
    std::map<std::string, int> figures;
    const std::vector<Stretch> stretches =
        format == Format::ManualPage ? stretchesOfManualPage(text) : stretchesOfMarkdown(text);
    for (const Stretch &s : stretches) {
        for (std::string &number : numbersIn(s.text, s.code ? asPrinted : prose))
            figures.emplace(std::move(number), s.line);
    }
    return figures;
}

// A figure as each edition spells it and what the English spelling reads as; the Italian one must
// read the same, or, for a near miss, must not.
struct Spelling {
    const char *name;
    std::string english;
    std::string italian;
    std::vector<std::string> read;
    bool same = true;
    friend void PrintTo(const Spelling &s, std::ostream *os)
    {
        *os << s.name;
    }
};

class NumberReadingTest : public testing::TestWithParam<Spelling>
{
};

TEST_P(NumberReadingTest, ReadsEachEditionsWay)
{
    const Spelling &s = GetParam();
    EXPECT_EQ(numbersIn(s.english, englishProse), s.read) << s.english;
    const std::vector<std::string> italian = numbersIn(s.italian, italianProse);
    if (s.same)
        EXPECT_EQ(italian, s.read) << s.italian;
    else
        EXPECT_NE(italian, s.read) << s.italian;
}

INSTANTIATE_TEST_SUITE_P(Spellings, NumberReadingTest,
                         testing::Values(Spelling{.name = "DecimalComma",
                                                  .english = "0.1884 s",
                                                  .italian = "0,1884 s",
                                                  .read = {"0.1884"}},
                                         Spelling{.name = "FiveDigitsGrouped",
                                                  .english = "48,657 steps",
                                                  .italian = "48\u202F657 passi",
                                                  .read = {"48657"}},
                                         Spelling{.name = "SevenDigitsGrouped",
                                                  .english = "1,776,393",
                                                  .italian = "1\u202F776\u202F393",
                                                  .read = {"1776393"}},
                                         Spelling{.name = "FourDigitsUngroupedInItalian",
                                                  .english = "5794 and 1697 u, 4,096 bytes",
                                                  .italian = "5794 e 1697 u, 4096 byte",
                                                  .read = {"5794", "1697", "4096"}},
                                         Spelling{.name = "GroupedWithDecimals",
                                                  .english = "167,772.15625 u",
                                                  .italian = "167\u202F772,15625 u",
                                                  .read = {"167772.15625"}},
                                         Spelling{.name = "PowerOfTen",
                                                  .english = "1.5·10⁻⁴ mm",
                                                  .italian = "1,5·10⁻⁴ mm",
                                                  .read = {"1.5·10^-4"}},
                                         Spelling{
                                             .name = "Signs",
                                             .english = "(−2.5·10⁻⁴ mm), −0.999853 and -0.000053",
                                             .italian = "(−2,5·10⁻⁴ mm), −0,999853 e -0,000053",
                                             .read = {"-2.5·10^-4", "-0.999853", "-0.000053"}},
                                         Spelling{.name = "PowerOfTwo",
                                                  .english = "2⁻²⁴ ≈ 5.96·10⁻⁸",
                                                  .italian = "2⁻²⁴ ≈ 5,96·10⁻⁸",
                                                  .read = {"2^-24", "5.96·10^-8"}},
                                         Spelling{.name = "SymbolicPowers",
                                                  .english = "[2ᵉ, 2ᵉ⁺¹) and 2ᵖ",
                                                  .italian = "[2ᵉ, 2ᵉ⁺¹) e 2ᵖ",
                                                  .read = {"2^e", "2^e+1", "2^p"}},
                                         Spelling{.name = "SquareOfADecimal",
                                                  .english = "7.35²·0.02",
                                                  .italian = "7,35²·0,02",
                                                  .read = {"7.35^2", "0.02"}},
                                         Spelling{.name = "Interval",
                                                  .english = "[0.5, 1)",
                                                  .italian = "[0,5, 1)",
                                                  .read = {"0.5", "1"}},
                                         Spelling{.name = "Subtractions",
                                                  .english = "k(k−1) and 2⁵⁴ − 2²⁷",
                                                  .italian = "k(k−1) e 2⁵⁴ − 2²⁷",
                                                  .read = {"1", "2^54", "2^27"}},
                                         Spelling{.name = "Product",
                                                  .english = "5793·5792 = 33,553,056",
                                                  .italian = "5793·5792 = 33\u202F553\u202F056",
                                                  .read = {"5793", "5792", "33553056"}},
                                         Spelling{.name = "NamesAreNoFigures",
                                                  .english = "k1, x87, -O3 at 32 bits",
                                                  .italian = "k1, x87, -O3 a 32 bit",
                                                  .read = {"32"}},
                                         Spelling{.name = "Percent",
                                                  .english = "16.0 % at 10⁻³",
                                                  .italian = "16,0 % a 10⁻³",
                                                  .read = {"16.0", "10^-3"}},
                                         Spelling{.name = "LastDigit",
                                                  .english = "0.1884",
                                                  .italian = "0,1885",
                                                  .read = {"0.1884"},
                                                  .same = false},
                                         Spelling{.name = "GroupOrDecimals",
                                                  .english = "48,657",
                                                  .italian = "48657,1",
                                                  .read = {"48657"},
                                                  .same = false},
                                         Spelling{.name = "ExponentOfTen",
                                                  .english = "1.5·10⁻⁵",
                                                  .italian = "1,5·10⁻⁴",
                                                  .read = {"1.5·10^-5"},
                                                  .same = false},
                                         Spelling{.name = "SignLost",
                                                  .english = "−0.0253 mm",
                                                  .italian = "0,0253 mm",
                                                  .read = {"-0.0253"},
                                                  .same = false},
                                         Spelling{.name = "DigitDropped",
                                                  .english = "16.0 %",
                                                  .italian = "16 %",
                                                  .read = {"16.0"},
                                                  .same = false},
                                         Spelling{.name = "EnglishGroupInItalian",
                                                  .english = "48,657",
                                                  .italian = "48,657",
                                                  .read = {"48657"},
                                                  .same = false},
                                         Spelling{.name = "DecimalPointInItalianProse",
                                                  .english = "0.1884",
                                                  .italian = "0.1884",
                                                  .read = {"0.1884"},
                                                  .same = false},
                                         Spelling{.name = "PlainSpaceForAGroup",
                                                  .english = "48,657",
                                                  .italian = "48 657",
                                                  .read = {"48657"},
                                                  .same = false}),
                         testing::PrintToStringParamName());

// A page whose code must read as printed, while its prose reads as its edition writes.
struct Page {
    const char *name;
    std::string text;
    Format format;
    std::map<std::string, int> figures; // each with the line where it first appears
    friend void PrintTo(const Page &p, std::ostream *os)
    {
        *os << p.name;
    }
};

class ItalianPageTest : public testing::TestWithParam<Page>
{
};

TEST_P(ItalianPageTest, ReadsCodeAsPrinted)
{
    const Page &page = GetParam();
    EXPECT_EQ(figuresOf(page.text, page.format, italianProse), page.figures);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, ItalianPageTest,
    testing::Values(
        Page{"Markdown",
             "Con `studio scarto float 1e-6 1.92`, 0,5 mm [qui](further.it.md#3-passi).\n"
             "```console\n$ studio tempo | sed -n '52,54p'\n```\n",
             Format::Markdown,
             {{"1e-6", 1}, {"1.92", 1}, {"0.5", 1}, {"52", 3}, {"54", 3}}},
        Page{"ManualPage",
             ".\\\" 2026\n.TH X 1\n.nr HY 0\nstampa \\fB\\-0.999853\\fP, non \\-0,999900\\ kg\n"
             ".B \"k1 e k2 devono essere al massimo 2147483647\"\n.EX\n$ tallix 2 10000\n.EE\n",
             Format::ManualPage,
             {{"1", 2},
              {"-0.999853", 4},
              {"-0.999900", 4},
              {"2147483647", 5},
              {"2", 7},
              {"10000", 7}}}),
    testing::PrintToStringParamName());

// An Italian edition and the English page it translates.
struct Edition {
    std::string name;
    std::string english;
    std::string italian;
    Format format;
    friend void PrintTo(const Edition &e, std::ostream *os)
    {
        *os << e.name;
    }
};

class ItalianEditionTest : public testing::TestWithParam<Edition>
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(std::filesystem::exists(GetParam().italian))
            << GetParam().italian << " does not exist";
    }
};

TEST_P(ItalianEditionTest, ShowsTheSameCommandsInTheSameOrder)
{
    const Edition &e = GetParam();
    const std::vector<Shown> english = shownInDocument(readFile(e.english), e.format);
    const std::vector<Shown> italian = shownInDocument(readFile(e.italian), e.format);
    const auto [inEnglish, inItalian] =
        std::ranges::mismatch(english, italian, {}, &Shown::command, &Shown::command);
    const auto where = [](const std::string &path, auto at, const std::vector<Shown> &all) {
        return at == all.end() ? path + ": no more commands"
                               : path + ":" + std::to_string(at->line) + ": $ " + at->command;
    };
    EXPECT_TRUE(inEnglish == english.end() && inItalian == italian.end())
        << "the editions part at\n  " << where(e.english, inEnglish, english) << "\n  "
        << where(e.italian, inItalian, italian);
}

// A figure corrected in one edition and not in the other fails here, named with the file and line
// where it stands.
TEST_P(ItalianEditionTest, WritesTheSameFigures)
{
    const Edition &e = GetParam();
    const std::map<std::string, int> english =
        figuresOf(readFile(e.english), e.format, englishProse);
    const std::map<std::string, int> italian =
        figuresOf(readFile(e.italian), e.format, italianProse);
    ASSERT_FALSE(english.empty()) << e.english << " writes no figure";
    for (const auto &[figure, line] : english)
        EXPECT_TRUE(italian.contains(figure))
            << figure << " (" << e.english << ":" << line << ") is not in " << e.italian;
    for (const auto &[figure, line] : italian)
        EXPECT_TRUE(english.contains(figure))
            << figure << " (" << e.italian << ":" << line << ") is not in " << e.english;
}

// Each page of the tree in its English edition, with its Italian one.
std::vector<Edition> editionsOfTheTree()
{
    std::vector<Edition> editions;
    for (const Document &d : pagesOfTheTree()) {
        if (!isItalian(d) && std::ranges::find(singleEdition, d.path) == singleEdition.end())
            editions.push_back(
                {nameOf(d.path), fullPath(d.path), fullPath(otherEdition(d)), d.format});
    }
    return editions;
}

INSTANTIATE_TEST_SUITE_P(Editions, ItalianEditionTest, testing::ValuesIn(editionsOfTheTree()),
                         testing::PrintToStringParamName());

// The lines of a Markdown page outside its fenced blocks, where links and headings are.
std::vector<std::pair<int, std::string>> proseLines(const std::string &text)
{
    static const std::regex fence("^ *```");
    std::vector<std::pair<int, std::string>> prose;
    bool fenced = false;
    const std::vector<std::string> lines = linesOf(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (std::regex_search(lines[i], fence))
            fenced = !fenced;
        else if (!fenced)
            prose.emplace_back(static_cast<int>(i + 1), lines[i]);
    }
    return prose;
}

// The anchor that GitHub gives a heading: its text in lower case, whatever is neither a letter, a
// digit, "-" nor "_" dropped (punctuation and symbols: "·", "'", "²", a backtick), each blank a
// hyphen; accented letters stay. `utf8` classifies and lowers the characters.
std::string anchorOf(const std::string &heading, locale_t utf8)
{
    const locale_t caller = uselocale(utf8);
    std::string anchor;
    std::mbstate_t state{};
    for (std::size_t at = 0; at < heading.size();) {
        wchar_t c = 0;
        const std::size_t n = std::mbrtowc(&c, heading.data() + at, heading.size() - at, &state);
        if (n == 0 || n > heading.size() - at) // the end, or bytes that are no UTF-8
            break;
        at += n;
        if (c == L' ') {
            anchor += '-';
        } else if (std::iswalnum(static_cast<wint_t>(c)) != 0 || c == L'-' || c == L'_') {
            std::array<char, MB_LEN_MAX> bytes{};
            const auto lower = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
            anchor.append(bytes.data(), std::wcrtomb(bytes.data(), lower, &state));
        }
    }
    uselocale(caller);
    return anchor;
}

// The anchors of a Markdown page's headings, "#" to "######"; a heading whose anchor an earlier one
// has already is given "-1", then "-2"...
std::vector<std::string> anchorsOf(const std::string &text, locale_t utf8)
{
    static const std::regex heading("^#{1,6} +(.*?)( +#+)? *$");
    std::vector<std::string> anchors;
    std::map<std::string, int> seen;
    for (const auto &[line, l] : proseLines(text)) {
        if (std::smatch m; std::regex_match(l, m, heading)) {
            const std::string anchor = anchorOf(m[1].str(), utf8);
            const int before = seen[anchor]++;
            anchors.push_back(before == 0 ? anchor : anchor + "-" + std::to_string(before));
        }
    }
    return anchors;
}

// A Markdown page's relative links, "file", "file#anchor" or "#anchor", outside code; addresses
// with a scheme (https:, mailto:) are not the tree's.
std::vector<std::pair<int, std::string>> relativeLinksOf(const std::string &text)
{
    static const std::regex link(R"(\]\(([^()\s]*)\))");
    std::vector<std::pair<int, std::string>> links;
    for (const auto &[line, l] : proseLines(text)) {
        std::string prose; // the line without its `code spans`
        for (std::size_t from = 0, piece = 0; from <= l.size(); ++piece) {
            const std::size_t tick = std::min(l.find('`', from), l.size());
            if (piece % 2 == 0)
                prose += l.substr(from, tick - from);
            from = tick + 1;
        }
        for (auto m = std::sregex_iterator(prose.begin(), prose.end(), link);
             m != std::sregex_iterator(); ++m) {
            if ((*m)[1].str().find(':') == std::string::npos)
                links.emplace_back(line, (*m)[1].str());
        }
    }
    return links;
}

class MarkdownPageTest : public testing::TestWithParam<Document>
{
};

TEST_P(MarkdownPageTest, LinksToFilesAndHeadingsThatAreThere)
{
    const Document &doc = GetParam();
    const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    if (utf8 == nullptr)
        GTEST_SKIP() << "C.UTF-8 does not load here, where anchors are made as GitHub makes them";
    const std::filesystem::path page = fullPath(doc.path);
    for (const auto &[line, target] : relativeLinksOf(readFile(page))) {
        const std::size_t hash = target.find('#');
        // A page's address may carry a query, "index.html?comando=...", which names no file.
        const std::string file = target.substr(0, std::min(target.find('?'), hash));
        const std::filesystem::path linked = file.empty() ? page : page.parent_path() / file;
        const std::string where = doc.path + ":" + std::to_string(line) + ": " + target;
        if (!std::filesystem::exists(linked)) {
            ADD_FAILURE() << where << ": no such file";
        } else if (hash != std::string::npos) {
            const std::string anchor = target.substr(hash + 1);
            const std::vector<std::string> anchors = linked.extension() == ".md"
                                                         ? anchorsOf(readFile(linked), utf8)
                                                         : std::vector<std::string>{};
            EXPECT_TRUE(std::ranges::find(anchors, anchor) != anchors.end())
                << where << ": no heading of " << linked.filename().string() << " has that anchor";
        }
    }
    freelocale(utf8);
}

std::string pageName(const testing::TestParamInfo<Document> &row)
{
    return nameOf(row.param.path);
}

INSTANTIATE_TEST_SUITE_P(Pages, PageTest, testing::ValuesIn(pagesOfTheTree()), pageName);

// The Markdown pages, whose links lead to files and headings (a manual page names other pages).
std::vector<Document> markdownPagesOfTheTree()
{
    std::vector<Document> pages = pagesOfTheTree();
    std::erase_if(pages, [](const Document &d) { return d.format != Format::Markdown; });
    return pages;
}

INSTANTIATE_TEST_SUITE_P(Pages, MarkdownPageTest, testing::ValuesIn(markdownPagesOfTheTree()),
                         pageName);

// The shell operator that starts at `at`, ";", "&&", "||" or "|"; empty where none does.
std::string_view operatorAt(std::string_view command, std::size_t at)
{
    for (const std::string_view op : {"&&", "||", ";", "|"}) {
        if (command.substr(at, op.size()) == op)
            return op;
    }
    return {};
}

// A command line's words as a shell parts them, quotes taken off, and its operators ";", "&&",
// "||" and "|" as words of their own.
std::vector<std::string> shellWords(std::string_view command)
{
    std::vector<std::string> words;
    std::string word;
    char quote = 0;
    const auto endWord = [&] {
        if (!word.empty())
            words.push_back(word);
        word.clear();
    };
    for (std::size_t i = 0; i < command.size(); ++i) {
        const char c = command[i];
        const std::string_view op = quote == 0 ? operatorAt(command, i) : std::string_view{};
        if (quote == 0 && (c == '\'' || c == '"')) {
            quote = c;
        } else if (quote != 0 && c == quote) {
            quote = 0;
        } else if (!op.empty()) {
            endWord();
            words.emplace_back(op);
            i += op.size() - 1;
        } else if (quote == 0 && c == ' ') {
            endWord();
        } else {
            word += c;
        }
    }
    endWord();
    return words;
}

// The runs of studio and the three programs that a command line starts: of each pipeline, parted
// by ";", "&&" or "||", the first command, as its words, when one of the four is its program. A
// command after "|" reads what another printed, and is no run of its own.
std::vector<std::string> runsOf(const std::string &command)
{
    static constexpr std::array<std::string_view, 4> programs{"studio", "marlet", "drelvo",
                                                              "tallix"};
    std::vector<std::string> runs;
    std::string run; // the pipeline's first command
    bool piped = false;
    std::vector<std::string> words = shellWords(command);
    words.emplace_back(";");
    for (const std::string &w : words) {
        if (w == ";" || w == "&&" || w == "||") {
            if (std::ranges::find(programs, run.substr(0, run.find(' '))) != programs.end())
                runs.push_back(run);
            run.clear();
            piped = false;
        } else if (w == "|") {
            piped = true;
        } else if (!piped) {
            run += (run.empty() ? "" : " ") + w;
        }
    }
    return runs;
}

// A query's value as the page reads it: "+" a blank, "%XX" the byte XX.
std::string decoded(const std::string &value)
{
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '+') {
            text += ' ';
        } else if (value[i] == '%' && i + 2 < value.size()) {
            text += static_cast<char>(std::stoi(value.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            text += value[i];
        }
    }
    return text;
}

class LabLinkTest : public testing::TestWithParam<Document>
{
};

// The lesson's lab page, which runs the command of its address in the browser.
const std::regex labLink(R"(\]\(web/index\.html\?comando=([^)\s]*)\))");

std::vector<std::string> labLinksOn(const std::string &line)
{
    std::vector<std::string> commands;
    for (auto m = std::sregex_iterator(line.begin(), line.end(), labLink);
         m != std::sregex_iterator(); ++m)
        commands.push_back(decoded((*m)[1].str()));
    return commands;
}

// A run the page can make from its words alone: a diagnosis of files reads what earlier commands of
// the block wrote, which the page has not.
bool linkable(const std::string &run)
{
    const std::vector<std::string> words = shellWords(run);
    return words.size() <= 3 || words[0] != "studio" || words[1] != "diagnosi";
}

// A console block's runs that the page can make, and the line after its closing fence, counted
// from 0.
struct Block {
    std::size_t after;
    std::vector<std::string> runs;
};

std::vector<Block> consoleBlocksOf(const std::vector<std::string> &lines)
{
    std::vector<Block> blocks;
    bool inBlock = false;
    std::vector<std::string> runs;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t blanks = lines[i].find_first_not_of(' ');
        const std::string trimmed = blanks == std::string::npos ? "" : lines[i].substr(blanks);
        if (!inBlock) {
            inBlock = trimmed == "```console";
            runs.clear();
        } else if (trimmed == "```") {
            inBlock = false;
            blocks.push_back({i + 1, runs});
        } else if (trimmed.starts_with("$ ")) {
            for (std::string &run : runsOf(trimmed.substr(2)))
                if (linkable(run))
                    runs.push_back(std::move(run));
        }
    }
    return blocks;
}

// Each console block of a lesson's page is followed, on the line right after its fence, by a link
// to the lab page for each run it shows that the page can make, in order, with the run's words; a
// block that has none has no link, and no such link stands elsewhere.
TEST_P(LabLinkTest, LinksEachRunToTheLabWithItsWords)
{
    const Document &doc = GetParam();
    const std::vector<std::string> lines = linesOf(readFile(fullPath(doc.path)));
    std::size_t links = 0;
    for (const std::string &line : lines)
        links += labLinksOn(line).size();
    const std::string lead =
        doc.path.ends_with(".it.md") ? "▶ Prova nel browser: " : "▶ in the browser: ";
    std::size_t afterBlocks = 0;
    for (const Block &b : consoleBlocksOf(lines)) {
        const std::vector<std::string> linked =
            b.after < lines.size() ? labLinksOn(lines[b.after]) : std::vector<std::string>{};
        afterBlocks += linked.size();
        if (!linked.empty()) {
            EXPECT_TRUE(
                lines[b.after].substr(lines[b.after].find_first_not_of(' ')).starts_with(lead))
                << doc.path << ":" << b.after + 1 << ": the links to the lab follow \"" << lead
                << "\"";
        }
        EXPECT_EQ(linked, b.runs) << doc.path << ":" << b.after + 1
                                  << ": the links to the lab after a block, against its runs";
    }
    EXPECT_EQ(afterBlocks, links) << doc.path << ": a link to the lab that follows no block";
}

TEST(LabLink, ReadsTheRunsOfACommandLine)
{
    EXPECT_EQ(
        runsOf("studio kahan float 400000 | sed -n '1,2p;4p'; studio somma double 400000 | "
               "sed -n '1p;4p'"),
        (std::vector<std::string>{"studio kahan float 400000", "studio somma double 400000"}));
    EXPECT_EQ(runsOf("./drelvo-n > /dev/null && head -n 100 drelvo.txt > t.txt && studio diagnosi "
                     "drelvo drelvo.txt t.txt | grep -e '^==>' -e x"),
              (std::vector<std::string>{"studio diagnosi drelvo drelvo.txt t.txt"}));
    EXPECT_EQ(runsOf("printf 'x\\n' | studio diagnosi tallix || drelvo"),
              (std::vector<std::string>{"drelvo"}));
    EXPECT_EQ(runsOf("drelvo | LC_ALL=C awk 'NR <= 84 {x = 1; d = 2} END {print x}'"),
              (std::vector<std::string>{"drelvo"}));
    EXPECT_EQ(decoded("studio+--seme+7+casuale+1e-5+1.92+40%2B"),
              "studio --seme 7 casuale 1e-5 1.92 40+");
}

// The lesson's pages, both editions: the README and ENGINEERING.md show runs that a terminal makes.
std::vector<Document> lessonPagesOfTheTree()
{
    std::vector<Document> pages = markdownPagesOfTheTree();
    std::erase_if(pages, [](const Document &d) { return !d.path.starts_with("lesson/"); });
    return pages;
}

INSTANTIATE_TEST_SUITE_P(Pages, LabLinkTest, testing::ValuesIn(lessonPagesOfTheTree()), pageName);

// A string literal of a source that holds ".md#": where it is, file and line, and its text.
struct Cited {
    std::string where;
    std::string text;
};

// The literals of the diagnosis's sources, lesson/studio/diagnosi*.cpp, that cite a page.
std::vector<Cited> citedByTheDiagnosis()
{
    static const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
    std::vector<Cited> cited;
    for (const auto &entry : std::filesystem::directory_iterator(fullPath("lesson/studio"))) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("diagnosi") || !name.ends_with(".cpp"))
            continue;
        const std::string source = readFile(entry.path());
        for (auto m = std::sregex_iterator(source.begin(), source.end(), literal);
             m != std::sregex_iterator(); ++m) {
            if ((*m)[1].str().find(".md#") == std::string::npos)
                continue;
            const auto line = std::count(source.begin(), source.begin() + m->position(), '\n') + 1;
            std::string where = "lesson/studio/";
            where.append(name).append(":").append(std::to_string(line));
            cited.push_back({std::move(where), (*m)[1].str()});
        }
    }
    return cited;
}

// studio's diagnosis names, for each choice, the lesson's section that explains it, as a string
// literal "figures.md#the-scheme": a page of the lesson's folder and a heading's anchor. A heading
// renamed leaves an answer pointing nowhere, and fails here. A citation within a longer text, or
// cut across two literals, would escape the check: each must be a literal of its own.
TEST(Diagnosis, CitesSectionsThatAreThere)
{
    const std::vector<Cited> cited = citedByTheDiagnosis();
    ASSERT_FALSE(cited.empty()) << "no page cited in lesson/studio/diagnosi*.cpp: the diagnosis's "
                                   "sources have moved, or cite the lesson otherwise";
    const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    if (utf8 == nullptr)
        GTEST_SKIP() << "C.UTF-8 does not load here, where anchors are made as GitHub makes them";
    static const std::regex citation(R"re(([A-Za-z0-9_.-]+\.md)#(.+))re");
    for (const Cited &c : cited) {
        std::smatch m;
        if (!std::regex_match(c.text, m, citation)) {
            ADD_FAILURE() << c.where << ": \"" << c.text << "\": a section cited within a longer "
                          << "text, where it is not checked: write it as a literal of its own, "
                          << "\"page.md#anchor\"";
            continue;
        }
        const std::filesystem::path page = fullPath("lesson/" + m[1].str());
        if (!std::filesystem::exists(page)) {
            ADD_FAILURE() << c.where << ": \"" << c.text << "\": the lesson has no page "
                          << m[1].str();
            continue;
        }
        const std::vector<std::string> anchors = anchorsOf(readFile(page), utf8);
        EXPECT_TRUE(std::ranges::find(anchors, m[2].str()) != anchors.end())
            << c.where << ": \"" << c.text << "\": no heading of " << m[1].str()
            << " has that anchor";
    }
    freelocale(utf8);
}

// A heading as it is written and the anchor GitHub gives it.
struct Heading {
    const char *name;
    std::string text;
    std::string anchor;
    friend void PrintTo(const Heading &h, std::ostream *os)
    {
        *os << h.name;
    }
};

class AnchorTest : public testing::TestWithParam<Heading>
{
};

TEST_P(AnchorTest, IsGitHubs)
{
    const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    if (utf8 == nullptr)
        GTEST_SKIP() << "C.UTF-8 does not load here, where anchors are made as GitHub makes them";
    EXPECT_EQ(anchorsOf("# Page\n" + GetParam().text + "\n", utf8),
              (std::vector<std::string>{"page", GetParam().anchor}));
    freelocale(utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Headings, AnchorTest,
    testing::Values(
        Heading{"Punctuation", "## 1. One rounding: drelvo's time column",
                "1-one-rounding-drelvos-time-column"},
        Heading{"AccentsKept", "## 4. Perché ogni operazione è arrotondata",
                "4-perché-ogni-operazione-è-arrotondata"},
        Heading{"CapitalAccentLowered", "### È l'ultima", "è-lultima"},
        Heading{"CodeAndSuperscript", "## How `sommatoria` adds 2³¹ terms",
                "how-sommatoria-adds-2-terms"},
        Heading{"MiddleDotAndMinus", "## C = scarto/dt², a·b e −0,000000 ##",
                "c--scartodt-ab-e-0000000"},
        Heading{"HyphenAndUnderscoreKept", "## misto-quota e C_double", "misto-quota-e-c_double"},
        Heading{"Repeated", "## Page", "page-1"},
        Heading{"InACodeBlockNoHeading", "```\n# passo t\n```\n## Esercizi", "esercizi"}),
    testing::PrintToStringParamName());

// The words in the first column of the tables of a page's last section, its glossary: "misto-quota,
// misto-velocita" names two.
std::vector<std::string> wordsOfTheGlossary(const std::string &text)
{
    std::vector<std::string> words;
    for (const auto &[line, l] : proseLines(text)) {
        if (l.starts_with("## "))
            words.clear();
        const std::size_t bar = l.find('|', 1);
        if (!l.starts_with("| ") || bar == std::string::npos)
            continue;
        std::string cell = l.substr(2, bar - 2);
        for (std::size_t comma = 0; (comma = cell.find(", ")) != std::string::npos;) {
            words.push_back(cell.substr(0, comma));
            cell.erase(0, comma + 2);
        }
        words.push_back(cell.substr(0, cell.find_last_not_of(' ') + 1));
    }
    return words;
}

// The glossary's table of studio's words names each of studio's arithmetics, in both editions, so
// that one added or renamed in studio is explained there too. float and double are C's own types,
// which the glossary defines among its terms.
TEST(Glossary, NamesEveryArithmeticOfStudio)
{
    for (const char *path : {"lesson/figures.md", "lesson/figures.it.md"}) {
        const std::vector<std::string> words = wordsOfTheGlossary(readFile(fullPath(path)));
        for (int i = 0; i < aritmetiche; ++i) {
            const auto a = static_cast<Aritmetica>(i);
            if (a != Aritmetica::Float && a != Aritmetica::Double) {
                EXPECT_TRUE(std::ranges::find(words, nome(a)) != words.end())
                    << path << ": the glossary does not name studio's arithmetic " << nome(a);
            }
        }
    }
}

} // namespace
