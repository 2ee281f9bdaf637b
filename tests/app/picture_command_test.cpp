// --picture: the system drawn into an SVG or a PNG without a display, read back; its exit codes,
// and no file left where it fails.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/picture_painter.h"

namespace solver {
namespace {

struct Ran {
  int exit_code = -1;
  std::string err;
};

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Quote(const std::string& argument) {
  std::string quoted = "'";
  for (char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// A file of this test's own, for tests that ctest runs side by side.
std::string TestFile(const std::string& name) {
  return ::testing::TempDir() + "/" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
         std::to_string(getpid()) + "_" + name;
}

// The real program, with no display.
Ran RunProgram(const std::string& program, const std::vector<std::string>& arguments,
               const std::string& input = "") {
  const std::string base = TestFile("run");
  std::ofstream(base + ".in") << input;
  std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 " + Quote(program);
  for (const std::string& argument : arguments) command += " " + Quote(argument);
  command += " <" + base + ".in >/dev/null 2>" + base + ".err";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(base + ".err")};
}

double Number(std::string text) {
  for (std::size_t at = text.find("\u2212"); at != std::string::npos; at = text.find("\u2212")) {
    text.replace(at, std::string("\u2212").size(), "-");
  }
  for (char& c : text) c = c == ',' ? '.' : c;
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

bool IsNumber(const std::string& text) {
  return std::regex_match(text, std::regex("(\u2212)?[0-9]+(,[0-9]+)?"));
}

// What an SVG that QSvgGenerator wrote holds: each polyline with the stroke of its group, each
// text with its place.
struct Polyline {
  std::string stroke;
  double x1, y1, x2, y2;
};
struct Text {
  std::string text;
  double x, y;
};
struct Svg {
  std::vector<Polyline> lines;
  std::vector<Text> texts;
};

Svg Parse(const std::string& svg) {
  Svg parsed;
  const std::regex group(R"re(<g [^>]*stroke="([^"]+)"[^>]*>([\s\S]*?)</g>)re");
  const std::regex polyline(
      R"re(<polyline [^>]*points="([-0-9.e]+),([-0-9.e]+) ([-0-9.e]+),([-0-9.e]+) ")re");
  const std::regex text(R"re(<text [^>]*x="([-0-9.e]+)" y="([-0-9.e]+)"[^>]*>([^<]*)</text>)re");
  for (auto g = std::sregex_iterator(svg.begin(), svg.end(), group); g != std::sregex_iterator();
       ++g) {
    const std::string stroke = (*g)[1];
    const std::string body = (*g)[2];
    for (auto p = std::sregex_iterator(body.begin(), body.end(), polyline);
         p != std::sregex_iterator(); ++p) {
      parsed.lines.push_back(
          {stroke, std::stod((*p)[1]), std::stod((*p)[2]), std::stod((*p)[3]), std::stod((*p)[4])});
    }
    for (auto t = std::sregex_iterator(body.begin(), body.end(), text); t != std::sregex_iterator();
         ++t) {
      parsed.texts.push_back({(*t)[3], std::stod((*t)[1]), std::stod((*t)[2])});
    }
  }
  return parsed;
}

// An axis read off the picture: the pixel of each grid line, the value of its tick's label.
struct Axis {
  double pixel0 = 0, value0 = 0, pixel1 = 1, value1 = 1;
  double Value(double pixel) const {
    return value0 + (pixel - pixel0) * (value1 - value0) / (pixel1 - pixel0);
  }
};

// The x axis from the upright grid lines and the labels of one row below them; the y axis from the
// level ones and the other labels, which stand one beside each.
std::pair<Axis, Axis> Axes(const Svg& svg) {
  const std::string grid = runtime::LightPictureColours().grid.name().toStdString();
  std::vector<double> uprights;
  std::vector<double> levels;
  for (const Polyline& line : svg.lines) {
    if (line.stroke != grid) continue;
    if (line.x1 == line.x2) uprights.push_back(line.x1);
    if (line.y1 == line.y2) levels.push_back(line.y1);
  }
  std::map<double, std::vector<Text>> rows;
  for (const Text& text : svg.texts) {
    if (IsNumber(text.text)) rows[text.y].push_back(text);
  }
  std::vector<Text> x_labels;
  std::vector<Text> y_labels;
  for (const auto& [y, row] : rows) {
    if (row.size() == uprights.size() && row.size() > 1) {
      x_labels = row;
    } else {
      y_labels.insert(y_labels.end(), row.begin(), row.end());
    }
  }
  EXPECT_GE(uprights.size(), 2u);
  EXPECT_EQ(y_labels.size(), levels.size());
  std::sort(uprights.begin(), uprights.end());
  std::sort(levels.begin(), levels.end());
  const auto by_x = [](const Text& a, const Text& b) { return a.x < b.x; };
  const auto by_y = [](const Text& a, const Text& b) { return a.y < b.y; };
  std::sort(x_labels.begin(), x_labels.end(), by_x);
  std::sort(y_labels.begin(), y_labels.end(), by_y);
  if (uprights.size() < 2 || levels.size() < 2 || y_labels.size() != levels.size()) return {};
  return {Axis{uprights.front(), Number(x_labels.front().text), uprights.back(),
               Number(x_labels.back().text)},
          Axis{levels.front(), Number(y_labels.front().text), levels.back(),
               Number(y_labels.back().text)}};
}

// Each line drawn in an SVG of --picture passes through two points of its own equation, read in
// the coordinates of the axes the picture draws: a line misplaced, mirrored or scaled shows.
TEST(PictureCommandTest, EachLineOfTheSvgLiesOnItsEquation) {
  const struct {
    const char* name;
    std::vector<std::string> entries;  // a b c of each equation
  } kCases[] = {
      {"crossing", {"2", "3", "8", "1", "-1", "-1"}},
      {"upright and level", {"7", "0", "8", "0", "14", "29"}},
      {"parallel", {"1", "1", "1", "2", "2", "6"}},
      {"steep and far out", {"40", "1", "12000", "1", "-2", "300"}},
      {"huge coefficients", {"1e300", "1e300", "2e300", "1e300", "-1e300", "0"}},
      {"tiny coefficients", {"1e-300", "2e-300", "1e-300", "3e-300", "-1e-300", "2e-300"}},
  };
  const runtime::PictureColours colours = runtime::LightPictureColours();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string path = TestFile("lines.svg");
    std::vector<std::string> arguments = {"--picture", path};
    arguments.insert(arguments.end(), c.entries.begin(), c.entries.end());
    ASSERT_EQ(RunProgram(SOLVER_BISOLVE, arguments).exit_code, 0);
    const std::string text = Slurp(path);
    EXPECT_NE(text.find("<svg width=\"800\" height=\"600\""), std::string::npos);
    EXPECT_EQ(text.find("<image"), std::string::npos) << "vector shapes, no bitmap";
    const Svg svg = Parse(text);
    const auto [x_axis, y_axis] = Axes(svg);
    // x grows to the right and y upwards, as on the board: the top grid line has the largest y.
    EXPECT_LT(x_axis.value0, x_axis.value1);
    EXPECT_GT(y_axis.value0, y_axis.value1);
    for (std::size_t row = 0; row < 2; ++row) {
      SCOPED_TRACE(row + 1);
      // The equation's line is the longest of its colour (the legend's sample is short).
      const std::string stroke = colours.equations[row].name().toStdString();
      const Polyline* longest = nullptr;
      double length = 0;
      for (const Polyline& line : svg.lines) {
        const double l = std::hypot(line.x2 - line.x1, line.y2 - line.y1);
        if (line.stroke == stroke && l > length) {
          longest = &line;
          length = l;
        }
      }
      ASSERT_NE(longest, nullptr);
      EXPECT_GT(length, 100);
      const double a = std::stod(c.entries[row * 3]);
      const double b = std::stod(c.entries[row * 3 + 1]);
      const double d = std::stod(c.entries[row * 3 + 2]);
      const double scale = std::max(std::abs(a), std::abs(b));
      // The writer keeps six digits of each coordinate: a thousandth of the view's span is far
      // above that rounding and far below any misplacement.
      const double span = std::abs(x_axis.Value(800) - x_axis.Value(0));
      for (const auto& [px, py] :
           {std::pair{longest->x1, longest->y1}, std::pair{longest->x2, longest->y2}}) {
        const double x = x_axis.Value(px);
        const double y = y_axis.Value(py);
        EXPECT_NEAR((a / scale) * x + (b / scale) * y, d / scale, span / 1000)
            << "(" << x << ", " << y << ")";
      }
    }
  }
}

// Every verdict writes its picture; planes too are vector shapes and text. A PNG has the size
// asked for.
TEST(PictureCommandTest, WritesEveryVerdictAsSvgOrPng) {
  const struct {
    const char* program;
    std::vector<std::string> system;
    const char* words;  // in the picture
  } kCases[] = {
      {SOLVER_BISOLVE, {"x + y = 1", "2x + 2y = 6"}, "успоредни прави: няма обща точка"},
      {SOLVER_BISOLVE, {"x - y = 2", "-2x + 2y = -4"}, "една и съща права: безброй общи точки"},
      {SOLVER_BISOLVE,
       {"0", "0", "5", "1", "1", "2"},
       "уравнение 1 няма права: никоя точка не го удовлетворява"},
      {SOLVER_TRISOLVE,
       {"x + y + z = 6", "2x - y + z = 3", "x + 2y - z = 2,5"},
       "(8/7; 29/14; 39/14)"},
      {SOLVER_TRISOLVE, {"z = 0", "z = 1", "x = 0"}, "трите равнини нямат обща точка"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.words);
    const std::string path = TestFile("verdict.svg");
    std::vector<std::string> arguments = {"--picture", path};
    arguments.insert(arguments.end(), c.system.begin(), c.system.end());
    const Ran ran = RunProgram(c.program, arguments);
    EXPECT_EQ(ran.exit_code, 0) << ran.err;
    const std::string svg = Slurp(path);
    EXPECT_NE(svg.find(std::string(">") + c.words + "</text>"), std::string::npos);
    EXPECT_EQ(svg.find("<image"), std::string::npos);
    // The same line is drawn once: the second equation's colour marks only its legend.
    if (std::string_view(c.words).starts_with("една и съща права")) {
      const std::string second = runtime::LightPictureColours().equations[1].name().toStdString();
      for (const Polyline& line : Parse(svg).lines) {
        if (line.stroke == second) {
          EXPECT_LT(std::hypot(line.x2 - line.x1, line.y2 - line.y1), 100);
        }
      }
    }
  }
  const std::string png = TestFile("three.PNG");
  ASSERT_EQ(RunProgram(SOLVER_TRISOLVE, {"--picture", png, "--size", "640x480", "1", "0", "0", "1",
                                         "0", "1", "0", "2", "0", "0", "1", "3"})
                .exit_code,
            0);
  const std::string bytes = Slurp(png);
  ASSERT_GT(bytes.size(), 24u);
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
  const auto big_endian = [&bytes](std::size_t at) {
    return (static_cast<unsigned char>(bytes[at]) << 24) |
           (static_cast<unsigned char>(bytes[at + 1]) << 16) |
           (static_cast<unsigned char>(bytes[at + 2]) << 8) |
           static_cast<unsigned char>(bytes[at + 3]);
  };
  EXPECT_EQ(big_endian(16), 640u);
  EXPECT_EQ(big_endian(20), 480u);
}

// 1 for a system refused, an entry that is no number, or a file that cannot be written, and no
// file is left; 2 for a usage error, as for --solve.
TEST(PictureCommandTest, ExitCodesAndNoFileLeftOnAFailure) {
  const std::string path = TestFile("failed.png");
  const struct {
    std::vector<std::string> arguments;
    int exit_code;
    const char* said;
  } kCases[] = {
      {{"--picture", path, "2", "abc", "8", "1", "-1", "-1"}, 1, "abc"},
      {{"--picture", path, "2x + 3y = 8", "x - y ="}, 1, ""},
      {{"--picture", "/nonexistent-folder/a.png", "2", "3", "8", "1", "-1", "-1"}, 1, "a.png"},
      {{"--picture", path, "--size", "800", "2", "3", "8", "1", "-1", "-1"}, 2, "„800“"},
      {{"--picture", path, "--size=10x10", "2", "3", "8", "1", "-1", "-1"}, 2, "10x10"},
      {{"--picture", TestFile("a.jpg"), "2", "3", "8", "1", "-1", "-1"}, 2, ".svg"},
      {{"--picture", path, "2", "3", "8", "1", "-1"}, 2, "6 коефициента"},
      {{"--picture"}, 2, "--picture"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.said);
    const Ran ran = RunProgram(SOLVER_BISOLVE, c.arguments);
    EXPECT_EQ(ran.exit_code, c.exit_code) << ran.err;
    EXPECT_NE(ran.err.find(c.said), std::string::npos) << ran.err;
    // Neither the file nor a temporary one beside it.
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(path).parent_path())) {
      EXPECT_EQ(entry.path().filename().string().find(std::filesystem::path(path).filename()),
                std::string::npos)
          << entry.path();
    }
  }
  // The system from standard input, as --solve reads it.
  const std::string from_input = TestFile("input.svg");
  EXPECT_EQ(RunProgram(SOLVER_BISOLVE, {"--picture", from_input}, "2 3 8\n1 -1 -1\n").exit_code, 0);
  EXPECT_TRUE(std::filesystem::exists(from_input));
}

}  // namespace
}  // namespace solver
