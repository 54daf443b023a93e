/*
 * Tests the report saving path. replaceFile writes the given bytes under a file name and returns
 * an error code that is empty on success. The tests check that a failed save keeps the previous
 * file byte for byte and leaves the folder as it was. They check that a save through symbolic
 * links writes the file the links lead to and keeps its permissions. They check that a
 * FileReplacement cut short by SIGINT or SIGTERM leaves no new file behind, and that
 * saveFailureReason turns error codes into a line for the user. Each test works in a fresh
 * temporary folder of its own.
 */
#include "report/file_replacement.h"

#ifndef _WIN32
#include "file_size_limit.h"
#include "report/pending_files.h"

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace gasline::testing {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the "\r\n" bytes as written. A file that cannot be opened reads as an empty
// string.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The temporary stream is closed at the end of the statement, so the bytes are in the file before
// the next line uses it.
void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Only names are kept, sorted, so comparisons ignore listing order. Any temporary file left behind
// shows up as an extra name.
std::set<std::string> namesIn(const fs::path& directory) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

class FileReplacementTest : public ::testing::Test {
protected:
    // The folder is named after the running test, so tests do not share files. Removing it first
    // clears what an earlier run may have left.
    FileReplacementTest() {
        directory = fs::temp_directory_path() /
                    ("gasline-replace-" +
                     std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(directory);
        fs::create_directories(directory);
    }
    ~FileReplacementTest() override { fs::remove_all(directory); }

    fs::path directory;
    // kNew is 20 002 bytes, more than the 4096-byte limit of the failure test, so the disk-full
    // case is cut off in the middle of the file.
    const std::string kOld = "the previous report\r\n";
    const std::string kNew = std::string(20000, 'n') + "\r\n";
};

TEST_F(FileReplacementTest, NewFileAndReplacedFileHoldExactlyTheBytesAndNothingElseIsLeft) {
    const fs::path file = directory / "report.doc";
    // No file exists yet, so this save creates one.
    EXPECT_FALSE(replaceFile(file, kNew));
    EXPECT_EQ(readBytes(file), kNew);

    // The previous file is 100 000 bytes, longer than kOld, so a save that rewrote it in place
    // without truncating would leave a tail.
    writeBytes(file, std::string(100000, 'x'));
    EXPECT_FALSE(replaceFile(file, kOld));
    EXPECT_EQ(readBytes(file), kOld) << "a longer previous file must not leave its tail";
    EXPECT_EQ(namesIn(directory), std::set<std::string>{"report.doc"});
}

// Leftovers of an earlier run that died in the middle do not stand in the way.
TEST_F(FileReplacementTest, TakesAFreeNameForTheNewFile) {
    const fs::path file = directory / "report.doc";
    // Both usual temporary names are taken, one by a file and one by a folder. The save must pick
    // another name and leave both untouched.
    writeBytes(directory / "report.doc.0.tmp", "left over");
    fs::create_directory(directory / "report.doc.1.tmp");
    EXPECT_FALSE(replaceFile(file, kNew));
    EXPECT_EQ(readBytes(file), kNew);
    EXPECT_EQ(readBytes(directory / "report.doc.0.tmp"), "left over");
    // No third temporary name remains, so whatever name the save used was moved onto report.doc.
    EXPECT_EQ(namesIn(directory),
              (std::set<std::string>{"report.doc", "report.doc.0.tmp", "report.doc.1.tmp"}));
}

// Whatever stops the save, the file of that name stays byte for byte and no partial file
// is left. A named pipe or a device under the name is refused without being opened (the
// test would hang on the pipe otherwise).
TEST_F(FileReplacementTest, FailureKeepsThePreviousFileAndLeavesNoPartialFile) {
    // previousIsRegular marks the cases where a regular file with kOld existed and must still hold
    // it afterwards.
    struct Row {
        const char* name;
        // Prepares the case in `dir` and returns the file to save.
        std::function<fs::path(const fs::path& dir)> prepare;
        std::error_code expected;
        bool previousIsRegular;
    };
    const std::vector<Row> rows = {
#ifndef _WIN32
        {"the disk fills up in the middle of the file",
         [this](const fs::path& dir) {
             // An existing kOld file plus the 4096-byte limit makes the write stop with EFBIG,
             // which is expected as file_too_large.
             writeBytes(dir / "report.doc", kOld);
             return dir / "report.doc";
         },
         std::make_error_code(std::errc::file_too_large), true},
        {"a folder has the file's name",
         [](const fs::path& dir) {
             fs::create_directory(dir / "report.doc");
             return dir / "report.doc";
         },
         std::make_error_code(std::errc::is_a_directory), false},
        {"a named pipe has the file's name",
         [](const fs::path& dir) {
             // Opening a pipe for writing with no reader would block, so the pipe must be refused
             // before any open.
             EXPECT_EQ(mkfifo((dir / "report.doc").c_str(), 0600), 0);
             return dir / "report.doc";
         },
         FileReplacementError::NotRegularFile, false},
        {"the name leads to a device",
         [](const fs::path& dir) {
             // The link resolves to a character device, which must be refused the same way as the
             // pipe.
             fs::create_symlink("/dev/null", dir / "report.doc");
             return dir / "report.doc";
         },
         FileReplacementError::NotRegularFile, false},
#endif
        {"the folder does not exist", [](const fs::path& dir) { return dir / "missing" / "report.doc"; },
         std::make_error_code(std::errc::no_such_file_or_directory), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets its own subfolder named after it, so one case's files never meet
        // another's.
        const fs::path dir = directory / row.name;
        fs::create_directories(dir);
        const fs::path file = row.prepare(dir);
        // Taken after prepare, so the folder must look exactly as the case set it up.
        const std::set<std::string> before = namesIn(dir);

        std::error_code error;
        {
#ifndef _WIN32
            // The limit lives only in this block, so only the save runs under it and the checks
            // that follow write without it.
            const FileSizeLimit limit(4096);
#endif
            error = replaceFile(file, kNew);
        }

        EXPECT_EQ(error, row.expected) << error.message();
        EXPECT_EQ(namesIn(dir), before);
        if (row.previousIsRegular) {
            EXPECT_EQ(readBytes(file), kOld);
        }
    }
}

#ifndef _WIN32
// Saving through a link writes the file at the end of the links and leaves the links as
// they were; the file keeps its permissions, and one the user may not write is not
// replaced. Links of several kinds lead to `data/report.doc`, which holds kOld with `mode`
// unless it is missing.
TEST_F(FileReplacementTest, SavesThroughLinksIntoTheFileTheyLeadTo) {
    // links pairs a name under the row's folder with the text stored in the link. saved is the
    // name passed to replaceFile.
    const struct {
        const char* name;
        std::vector<std::pair<const char*, const char*>> links; // name, what it holds
        const char* saved;
        bool targetExists;
        fs::perms mode;
        std::error_code expected;
    } rows[] = {
        {"a relative link", {{"report.doc", "data/report.doc"}}, "report.doc", true, fs::perms(0600), {}},
        {"an absolute link",
         {{"report.doc", "ABS/data/report.doc"}},
         "report.doc",
         true,
         fs::perms(0640),
         {}},
        {"a chain read from each link's folder",
         {{"report.doc", "links/next.doc"}, {"links/next.doc", "../data/report.doc"}},
         "report.doc",
         true,
         fs::perms(0604),
         {}},
        {"a link that leads nowhere yet", {{"report.doc", "data/report.doc"}}, "report.doc", false, {}, {}},
        {"a read-only file",
         {{"report.doc", "data/report.doc"}},
         "report.doc",
         true,
         fs::perms(0444),
         std::make_error_code(std::errc::permission_denied)},
        {"a read-only file by its own name",
         {},
         "data/report.doc",
         true,
         fs::perms(0400),
         std::make_error_code(std::errc::permission_denied)},
        {"a loop of links",
         {{"report.doc", "links/next.doc"}, {"links/next.doc", "../report.doc"}},
         "report.doc",
         true,
         fs::perms(0600),
         std::make_error_code(std::errc::too_many_symbolic_link_levels)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path dir = directory / row.name;
        fs::create_directories(dir / "data");
        fs::create_directories(dir / "links");
        const fs::path target = dir / "data" / "report.doc";
        if (row.targetExists) {
            // The mode is set after writing, since a mode such as 0444 would stop writeBytes
            // itself.
            writeBytes(target, kOld);
            fs::permissions(target, row.mode);
        }
        for (const auto& [name, holds] : row.links) {
            std::string text = holds;
            // An "ABS/" prefix becomes the row folder's absolute path, which is only known at run
            // time.
            if (text.starts_with("ABS/")) {
                text = (dir / text.substr(4)).string();
            }
            // The text is stored as given. A relative text is resolved from the link's own folder,
            // so "../data/report.doc" in links/next.doc reaches the row's data folder.
            fs::create_symlink(text, dir / name);
        }
        const std::set<std::string> before = namesIn(dir / "data");

        const std::error_code error = replaceFile(dir / row.saved, kNew);

        EXPECT_EQ(error, row.expected) << error.message();
        // Every link must still be a link, so the save replaced the target and not the link.
        for (const auto& [name, holds] : row.links) {
            EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / name))) << name;
        }
        // On failure the data folder keeps its names and the target keeps kOld.
        if (row.expected) {
            EXPECT_EQ(namesIn(dir / "data"), before);
            if (row.targetExists) {
                EXPECT_EQ(readBytes(target), kOld);
            }
            continue;
        }
        EXPECT_EQ(readBytes(target), kNew);
        EXPECT_EQ(namesIn(dir / "data"), std::set<std::string>{"report.doc"});
        if (row.targetExists) {
            // Only the permission bits are compared, so a file that had 0640 must still have 0640
            // after the save.
            EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, row.mode);
        }
    }
}
#endif

#ifndef _WIN32
// A tool stopped by SIGINT or SIGTERM in the middle of a replacement removes the new file
// and still ends by the signal; a signal it was started ignoring stays ignored. Each case
// runs in a child process, which the signal ends.
TEST_F(FileReplacementTest, AnInterruptRemovesTheNewFileAndEndsByTheSignal) {
    const struct {
        int signal;
        bool ignoredBefore;
    } rows[] = {{SIGINT, false}, {SIGTERM, false}, {SIGINT, true}};
    // It differs from the status 3 used for a failed open, so the two endings can be told apart.
    constexpr int kNotInterrupted = 4;
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.signal) + (row.ignoredBefore ? " ignored" : ""));
        const fs::path file = directory / "report.doc";
        writeBytes(file, kOld);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // The signal is ignored before the handlers are installed, as when a tool is started
            // with it ignored.
            if (row.ignoredBefore) {
                std::signal(row.signal, SIG_IGN);
            }
            // It is called before the replacement opens, so the new file is covered when the
            // signal arrives.
            removePendingFilesOnInterrupt();
            FileReplacement replacement(file);
            // Any error from open ends the child with status 3.
            if (replacement.open()) {
                _exit(3);
            }
            replacement.stream() << kNew;
            // Flushing puts the new bytes into the temporary file before the signal is raised.
            replacement.stream().flush();
            std::raise(row.signal);
            _exit(kNotInterrupted); // leaves the new file: no destructor runs
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // In every row the named file still holds kOld, since the replacement never completed.
        EXPECT_EQ(readBytes(file), kOld);
        if (row.ignoredBefore) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kNotInterrupted) << status;
            // With the signal ignored, the child runs on to _exit, and its temporary file
            // report.doc.0.tmp stays. It is removed so the next row starts from report.doc alone.
            EXPECT_EQ(namesIn(directory), (std::set<std::string>{"report.doc", "report.doc.0.tmp"}));
            fs::remove(directory / "report.doc.0.tmp");
        } else {
            // Otherwise the child must die by that same signal, with its temporary file gone.
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == row.signal) << status;
            EXPECT_EQ(namesIn(directory), std::set<std::string>{"report.doc"});
        }
    }
}
#endif

TEST(SaveFailureReason, UsualCausesAreNamedInRussian) {
    // Both the generic-category EDQUOT and the system-category ENOSPC must give the disk-space
    // text.
    const struct {
        std::error_code error;
        const char* reason;
    } rows[] = {
        {std::make_error_code(std::errc::permission_denied),
         "нет прав на запись в эту папку или в этот файл"},
        {std::make_error_code(std::errc::operation_not_permitted),
         "нет прав на запись в эту папку или в этот файл"},
        {std::make_error_code(std::errc::read_only_file_system), "диск защищен от записи"},
        {std::make_error_code(std::errc::no_such_file_or_directory), "такой папки нет"},
        {std::make_error_code(std::errc::not_a_directory), "такой папки нет"},
        {std::make_error_code(std::errc::no_space_on_device), "на диске не хватает места"},
#ifndef _WIN32
        {std::error_code(EDQUOT, std::generic_category()), "на диске не хватает места"},
        {std::error_code(ENOSPC, std::system_category()), "на диске не хватает места"},
#endif
        {std::make_error_code(std::errc::file_too_large), "файл больше, чем допускает диск"},
        {std::make_error_code(std::errc::is_a_directory), "под этим именем в папке уже есть папка"},
        {std::make_error_code(std::errc::device_or_resource_busy),
         "файл открыт в другой программе; закройте его и повторите"},
        {std::make_error_code(std::errc::text_file_busy),
         "файл открыт в другой программе; закройте его и повторите"},
        {FileReplacementError::NotRegularFile,
         "под этим именем в папке не обычный файл, а другой объект (канал или устройство)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.error.message());
        EXPECT_EQ(saveFailureReason(row.error), row.reason);
    }
    // Anything rarer still says what the system says.
    const std::error_code rare = std::make_error_code(std::errc::io_error);
    EXPECT_EQ(saveFailureReason(rare), "ошибка записи (" + rare.message() + ")");
}

} // namespace
} // namespace gasline::testing
