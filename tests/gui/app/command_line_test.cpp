#include "app/command_line.h"
#include "support/fakes.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace gasline {
namespace {

struct CommandLineCase {
    const char* name;
    QStringList arguments;
    bool answered;
};

const CommandLineCase kCases[] = {
    {"exact", {"/ih"}, true},
    {"in double quotes", {"\"/ih\""}, true},
    {"followed by more", {"/ih", "x"}, true},
    {"capitals", {"/IH"}, false},
    {"one capital", {"/Ih"}, false},
    {"second argument", {"x", "/ih"}, false},
    {"with a trailing space", {"/ih "}, false},
    {"an opening quote only", {"\"/ih"}, false},
    {"other dash", {"-ih"}, false},
    {"no arguments", {}, false},
    {"empty argument", {""}, false},
    {"just quotes", {"\"\""}, false},
};

TEST(CommandLine, OnlyAFirstArgumentOfExactlySlashIhShowsTheMakerAndEnds) {
    for (const CommandLineCase& row : kCases) {
        SCOPED_TRACE(row.name);
        testing::RecordingMessageBoxes boxes;
        const std::optional<int> exitCode = answerCommandLine(row.arguments, boxes);
        if (row.answered) {
            EXPECT_EQ(exitCode, 0);
            EXPECT_EQ(boxes.boxes,
                      (std::vector<testing::RecordedBox>{{"Сделано в Quillet.", "Quillet Info"}}));
        } else {
            EXPECT_FALSE(exitCode.has_value());
            EXPECT_TRUE(boxes.boxes.empty());
        }
        // Answering the command line never builds a window.
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    }
}

// A project file opened with the program from the desktop comes as the first argument.
TEST(CommandLine, AFirstArgumentNamingAProjectFileOpensIt) {
    const struct {
        const char* name;
        QStringList arguments;
        std::optional<QString> project;
    } cases[] = {
        {"a project", {"сеть.gasline"}, "сеть.gasline"},
        {"a full Windows path in quotes", {"\"C:\\Проекты\\сеть 1.GASLINE\""}, "C:\\Проекты\\сеть 1.GASLINE"},
        {"followed by more", {"/home/a/b.gasline", "x"}, "/home/a/b.gasline"},
        {"second argument", {"x", "b.gasline"}, std::nullopt},
        {"only the extension", {".gasline"}, std::nullopt},
        {"another extension", {"b.gasline.csv"}, std::nullopt},
        {"the maker", {"/ih"}, std::nullopt},
        {"no arguments", {}, std::nullopt},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(projectOnCommandLine(row.arguments), row.project);
    }
}

// Where a display is there (the tests choose the offscreen platform), "/ih" is left to the
// box: nothing is written and the program goes on to build the application.
TEST(CommandLine, WithADisplayTheMakerIsLeftToTheBox) {
    ASSERT_TRUE(displayAvailable());
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    EXPECT_FALSE(answerCommandLineWithoutDisplay({"/ih"}, out).has_value());
    EXPECT_EQ(std::ftell(out), 0);
    std::fclose(out);
}

} // namespace
} // namespace gasline
