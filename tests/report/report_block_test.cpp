#include "report/report_block.h"
#include "report_template_file.h"
#ifndef _WIN32
#include "file_size_limit.h"

#include <sys/stat.h>
#endif
#include "shared/cp1251.h"
#include "support/fakes.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace gasline::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kTicksPerPhase = 30;

fs::path utf8Path(const std::string& text) {
    return fs::path(std::u8string(text.begin(), text.end()));
}

std::string utf8Of(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string titleOf(const std::string& report) {
    const std::size_t open = report.find("<title>");
    const std::size_t close = report.find("</title>");
    if (open == std::string::npos || close == std::string::npos) {
        return "(no title)";
    }
    return report.substr(open + 7, close - open - 7);
}

// A shell whose "open" can do something while it runs, as the real one pumps messages.
class HookedShell : public RecordingShell {
public:
    bool open(const std::string& target) override {
        if (duringOpen) {
            duringOpen();
        }
        return RecordingShell::open(target);
    }
    std::function<void()> duringOpen;
};

// A report block on the real template, its value points wired the way the velocity
// results group wires them, holding the values of a Calculate with the start inputs.
class ReportBlockTest : public ::testing::Test {
protected:
    ReportBlockTest() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        directory = fs::temp_directory_path() /
                    (std::string("gasline-report-") + test->test_suite_name() + "-" + test->name());
        fs::remove_all(directory);
        fs::create_directories(directory);
    }
    ~ReportBlockTest() override {
        block.reset();
        fs::remove_all(directory);
    }

    void build(const fs::path& target) {
        block = std::make_unique<ReportBlock>(reportTemplateText(), timers, shell, boxes, target);
        for (const auto& [index, value] : values) {
            block->connectValue(index, [this, index = index](const TData&) { return values.at(index); });
        }
        block->onProgress([this](const TData& k) { progress.push_back(k.integerValue()); });
    }
    void build() { build(directory); }

    ManualTimer& timer() { return *timers.timers.at(0); }
    void tick(int count) {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(timer().tick()) << "the timer stopped after " << i << " of " << count << " ticks";
        }
    }
    // Ticks until the timer stops; returns how many ticks that took.
    int ticksToEnd() { return timers.runAll(); }

    std::string generate() {
        block->start();
        ticksToEnd();
        return readReport();
    }
    fs::path reportFile() const { return directory / utf8Path(ReportBlock::kFileName); }
    std::string readBytesOfReport() const { return readBytes(reportFile()); }
    std::string readReport() const { return cp1251::toUtf8(readBytesOfReport()); }

    FixedClock clock;
    std::map<int, TData> values = {
        {0, TData::string("1144")},  {3, TData::string("Сеть низкого давления")},
        {4, TData::string("180")},   {5, TData::real(43.4807)},
        {6, TData::string("41")},    {7, TData::string("250")},
        {8, TData::string("Сталь")}, {9, TData::string("Velumar")},
        {10, TData::string("6.47")}, {11, TData::string(formatDate("D.M.Y", clock.now()))},
    };
    RecordingMessageBoxes boxes;
    ManualTimerFactory timers;
    HookedShell shell;
    std::vector<int> progress;
    fs::path directory;
    std::unique_ptr<ReportBlock> block;
};

TEST_F(ReportBlockTest, StartValuesFillTitleAndBody) {
    build();
    const std::string report = generate();

    EXPECT_EQ(titleOf(report),
              "1144 1 2 Сеть низкого давления 180 43.4807 41 250 Сталь Velumar 6.47 05.03.2026 12");
    const char* bodyParts[] = {
        "Максимальный расход газа – <b style='mso-bidi-font-weight:\r\nnormal'>1144</b> нм3/ч ",
        "Категория сети – «<b style='mso-bidi-font-weight:normal'>Сеть низкого давления</b>»",
        "Материал газопровода – «<b style='mso-bidi-font-weight:normal'>Сталь</b>»",
        "Допустимые потери – <b style='mso-bidi-font-weight:normal'>180</b>\r\n(даПа) МПа",
        "Удельные потери давления - <b style='mso-bidi-font-weight:\r\nnormal'>43.4807</b> Па/м",
        "Расчетная длина газопровода – <b style='mso-bidi-font-weight:\r\nnormal'>41</b> м ",
        "Внутренний диаметр газопровода – <b style='mso-bidi-font-weight:\r\nnormal'>250</b> мм",
        "Скорость газа – <b style='mso-bidi-font-weight:normal'>6.47</b>\r\nм/сек",
        "<b style='mso-bidi-font-weight:normal'><span\r\nstyle='color:red'>Velumar </span></b>",
        "<p class=MsoNormal>05.03.2026г.</p>",
    };
    for (const char* part : bodyParts) {
        EXPECT_NE(report.find(part), std::string::npos) << part;
    }
    EXPECT_FALSE(std::regex_search(report, std::regex(R"(\[[0-9]+\])"))) << "a placeholder is left";

    EXPECT_EQ(shell.opened, std::vector<std::string>{utf8Of(reportFile())});
    EXPECT_TRUE(boxes.boxes.empty());
}

// The template's 169 lines, each with CR LF, and one CR LF more for the output line.
TEST_F(ReportBlockTest, FileHasTemplateLinesAndOneMoreLineBreak) {
    build();
    const std::string report = generate();

    ASSERT_GE(report.size(), 11u);
    EXPECT_EQ(report.substr(report.size() - 11), "</html>\r\n\r\n");
    long crlf = 0;
    for (std::size_t i = 0; i < report.size(); ++i) {
        if (report[i] == '\r' || report[i] == '\n') {
            ASSERT_TRUE(report.compare(i, 2, "\r\n") == 0) << "bare line break at byte " << i;
            ++crlf;
            ++i;
        }
    }
    EXPECT_EQ(crlf, 169 + 1);
}

TEST_F(ReportBlockTest, WritesWindows1251) {
    values[9] = TData::string("Иванов-Ёлкин");
    build();
    generate();
    const std::string bytes = readBytesOfReport();

    // "Расчет выполнил" and the performer, byte by byte in the code page.
    EXPECT_NE(bytes.find("\xD0\xE0\xF1\xF7\xE5\xF2 \xE2\xFB\xEF\xEE\xEB\xED\xE8\xEB"), std::string::npos);
    EXPECT_NE(bytes.find("\xC8\xE2\xE0\xED\xEE\xE2-\xA8\xEB\xEA\xE8\xED"), std::string::npos);
    EXPECT_NE(bytes.find("charset=windows-1251"), std::string::npos);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\x96'), 7);  // en dashes
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\xA0'), 42); // no-break spaces
    EXPECT_EQ(bytes.find("\xD0\xA0"), std::string::npos) << "UTF-8 \"Р\" in the file";
}

// Before any calculation on the velocity page the pressure drop and the velocity are empty.
TEST_F(ReportBlockTest, NullValuesRemoveTheirPlaceholders) {
    values[5] = TData::null();
    values[10] = TData::null();
    build();
    const std::string report = generate();

    EXPECT_EQ(titleOf(report), "1144 1 2 Сеть низкого давления 180  41 250 Сталь Velumar  05.03.2026 12");
    EXPECT_NE(report.find("давления - <b style='mso-bidi-font-weight:\r\nnormal'></b> Па/м"),
              std::string::npos);
    EXPECT_NE(report.find("Скорость газа – <b style='mso-bidi-font-weight:normal'></b>\r\nм/сек"),
              std::string::npos);
}

TEST_F(ReportBlockTest, ValuePointsBecomeTextByKind) {
    values[0] = TData::integer(-7);
    values[5] = TData::real(0.1 + 0.2);
    values[6] = TData::real(1e-7);
    values[7] = TData::breakValue(); // a connected point that answers as unconnected
    build();
    const std::string report = generate();

    // Unconnected points 1, 2 and 12 give their index; so does a Break answer.
    EXPECT_EQ(titleOf(report),
              "-7 1 2 Сеть низкого давления 180 0.3 0.0000001 7 Сталь Velumar 6.47 05.03.2026 12");
}

TEST_F(ReportBlockTest, ProgressOnlyInReplacementPhaseThenWriteOpenAndRunOut) {
    build();
    block->start();
    EXPECT_TRUE(block->isGenerating());
    EXPECT_EQ(timer().interval(), 1);

    tick(2 * kTicksPerPhase);
    EXPECT_TRUE(progress.empty()) << "progress during collecting or numbering";

    tick(kTicksPerPhase - 1);
    EXPECT_FALSE(fs::exists(reportFile())) << "written before the last replacement";
    EXPECT_TRUE(shell.opened.empty());

    tick(1);
    std::vector<int> expected(kTicksPerPhase);
    for (int k = 0; k < kTicksPerPhase; ++k) {
        expected[static_cast<std::size_t>(k)] = k;
    }
    EXPECT_EQ(progress, expected);
    EXPECT_TRUE(fs::exists(reportFile()));
    EXPECT_EQ(shell.opened.size(), 1u);

    EXPECT_EQ(ticksToEnd(), kTicksPerPhase);
    EXPECT_FALSE(block->isGenerating());
    EXPECT_EQ(progress.size(), 30u);
}

// Values are read one per tick, so a change made during collection reaches the report
// when its point has not been read yet.
TEST_F(ReportBlockTest, ValuesAreReadAtTheirTick) {
    build();
    block->start();
    tick(5);
    values[0] = TData::string("999");
    values[9] = TData::string("Петров");
    ticksToEnd();

    EXPECT_EQ(titleOf(readReport()),
              "1144 1 2 Сеть низкого давления 180 43.4807 41 250 Сталь Петров 6.47 05.03.2026 12");
}

TEST_F(ReportBlockTest, SecondPrintOverwritesTheFile) {
    {
        std::ofstream old(reportFile(), std::ios::binary);
        old << std::string(100000, 'x');
    }
    build();
    const std::string first = generate();
    EXPECT_EQ(first.find('x' + std::string(10, 'x')), std::string::npos) << "the old file shows through";

    values[9] = TData::string("Сидоров");
    const std::string second = generate();
    EXPECT_EQ(second.find("Velumar"), std::string::npos);
    EXPECT_NE(second.find("color:red'>Сидоров </span>"), std::string::npos);
    EXPECT_EQ(second.size(),
              first.size() - std::string("Velumar").size() * 2 + std::string("Сидоров").size() * 2);
    EXPECT_EQ(shell.opened.size(), 2u);
}

// Chosen behaviour: a print while a generation runs is ignored, the running one goes on
// with the lists it has, and the next print after the end starts afresh.
TEST_F(ReportBlockTest, PrintWhileGeneratingIsIgnored) {
    build();
    shell.duringOpen = [this] { block->start(); }; // a click while the shell opens the file
    block->start();
    tick(kTicksPerPhase + 15);
    values[9] = TData::string("Петров");
    block->start();

    EXPECT_EQ(ticksToEnd(), 4 * kTicksPerPhase - (kTicksPerPhase + 15));
    EXPECT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(progress.size(), 30u);
    EXPECT_EQ(titleOf(readReport()),
              "1144 1 2 Сеть низкого давления 180 43.4807 41 250 Сталь Velumar 6.47 05.03.2026 12");

    shell.duringOpen = nullptr;
    EXPECT_EQ(titleOf(generate()),
              "1144 1 2 Сеть низкого давления 180 43.4807 41 250 Сталь Петров 6.47 05.03.2026 12");
    EXPECT_EQ(shell.opened.size(), 2u);
}

// While the shell opens the file the message loop keeps running; the ticks that arrive
// then are dropped and neither repeat a step nor shorten the last phase.
TEST_F(ReportBlockTest, TicksArrivingDuringATickAreDropped) {
    build();
    shell.duringOpen = [this] {
        for (int i = 0; i < 5; ++i) {
            timer().tickRegardless();
        }
    };
    block->start();
    tick(3 * kTicksPerPhase);

    EXPECT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(progress.size(), 30u);
    EXPECT_EQ(ticksToEnd(), kTicksPerPhase);
    EXPECT_NE(readReport().find("</html>\r\n\r\n"), std::string::npos);
}

// The file cannot be written: the user is told why, and no older report of that name is
// opened in its place. (Tests may run with rights that ignore read-only directories, so
// the file is blocked by a directory of its name, or its directory is missing.)
TEST_F(ReportBlockTest, UnwritableReportShowsBoxAndOpensNothing) {
    const struct {
        const char* name;
        std::function<fs::path(const fs::path&)> prepare;
        const char* reason;
    } rows[] = {
        {"a directory has the file's name",
         [](const fs::path& dir) {
             fs::create_directory(dir / utf8Path(ReportBlock::kFileName));
             return dir;
         },
         "Причина: под этим именем в папке уже есть папка."},
        {"the directory does not exist", [](const fs::path& dir) { return dir / "missing"; },
         "Причина: такой папки нет."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path caseDirectory = directory / row.name;
        fs::create_directories(caseDirectory);
        boxes.boxes.clear();
        shell.opened.clear();
        build(row.prepare(caseDirectory));
        block->start();
        ticksToEnd();

        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].title, "ОШИБКА!");
        EXPECT_NE(boxes.boxes[0].text.find("Не удалось сохранить отчет в файл"), std::string::npos);
        EXPECT_NE(boxes.boxes[0].text.find("Отчет.doc"), std::string::npos);
        const std::string reasonMark = "Причина: ";
        const std::size_t reason = boxes.boxes[0].text.find(reasonMark);
        ASSERT_NE(reason, std::string::npos);
        EXPECT_GT(boxes.boxes[0].text.size(), reason + reasonMark.size()) << "no reason given";
        EXPECT_NE(boxes.boxes[0].text.find(row.reason), std::string::npos) << boxes.boxes[0].text;
        ASSERT_FALSE(progress.empty());
        EXPECT_EQ(progress.back(), 0) << "the progress bar must not look finished";
        progress.clear();
        EXPECT_TRUE(shell.opened.empty());
        EXPECT_FALSE(block->isGenerating());
        timers.timers.clear();
    }
}

#ifndef _WIN32
// The disk fills up while the report is written: the previous report stays byte for byte,
// no partial file is left, the user reads why in Russian, nothing is opened, and the
// progress bar is taken back to empty so that nothing looks finished.
TEST_F(ReportBlockTest, ReportCutShortKeepsThePreviousOneAndEmptiesTheProgress) {
    const std::string previous = "the previous report\r\n";
    std::ofstream(reportFile(), std::ios::binary) << previous;
    build();
    block->start();
    {
        const FileSizeLimit limit(4096);
        ticksToEnd();
    }

    EXPECT_EQ(readBytesOfReport(), previous);
    EXPECT_EQ(std::distance(fs::directory_iterator(directory), fs::directory_iterator()), 1);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "Не удалось сохранить отчет в файл «" + utf8Of(reportFile()) +
                                       "»!\nПричина: файл больше, чем допускает диск.");
    EXPECT_EQ(boxes.boxes[0].title, "ОШИБКА!");
    EXPECT_TRUE(shell.opened.empty());
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 0);
    EXPECT_EQ(progress.size(), 31u) << "the 30 steps, then back to empty";
}

// A named pipe under the report's name would block the program in its open for ever.
TEST_F(ReportBlockTest, NamedPipeUnderTheReportsNameIsRefusedWithoutBlocking) {
    ASSERT_EQ(mkfifo(reportFile().c_str(), 0600), 0);
    build();
    block->start();
    ticksToEnd();

    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_NE(boxes.boxes[0].text.find("Причина: под этим именем в папке не обычный файл"),
              std::string::npos);
    EXPECT_TRUE(fs::is_fifo(reportFile()));
    EXPECT_TRUE(shell.opened.empty());
    EXPECT_EQ(progress.back(), 0);
}
#endif

// In the program the report goes to the current directory and is opened by its bare name.
TEST_F(ReportBlockTest, DefaultDirectoryIsTheCurrentOne) {
    const fs::path previous = fs::current_path();
    fs::current_path(directory);
    build(fs::path());
    generate();
    fs::current_path(previous);

    EXPECT_EQ(shell.opened, std::vector<std::string>{"Отчет.doc"});
    EXPECT_TRUE(fs::is_regular_file(reportFile()));
}

} // namespace
} // namespace gasline::testing
