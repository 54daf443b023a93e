#pragma once

// The text of the PDF notes, read back with pdftotext. GASLINE_PDFTOTEXT names the program
// and is empty where none can run.

#include "shared/utf8_path.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <gtest/gtest.h>
#include <string_view>

// pdftotext is a program of the build machine, which a Windows build run under Wine cannot
// start; there the note is written and saved as everywhere, and the installer test reads the
// text of the note the installed program writes.
#define SKIP_WITHOUT_PDF_READER()                                                                            \
    if (std::string_view(GASLINE_PDFTOTEXT).empty())                                                         \
    GTEST_SKIP() << "no pdftotext to read the note with"

namespace gasline::testing {

// What pdftotext reads in the order it was written (a table cell by cell), pages parted by
// form feeds.
inline QString pdfToText(const std::filesystem::path& file) {
    QProcess process;
    process.start(QStringLiteral(GASLINE_PDFTOTEXT),
                  {QStringLiteral("-raw"), QString::fromStdString(utf8FromPath(file)), QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The whole text with every run of white space made one space, so that a wrapped line reads
// as one.
inline QString pdfText(const std::filesystem::path& file) {
    return pdfToText(file).simplified();
}

// The text of each page, its white space made one space as pdfText's.
inline QStringList pdfPages(const std::filesystem::path& file) {
    QStringList pages = pdfToText(file).split(QChar(u'\f'));
    // The last page ends with a form feed too.
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) {
        pages.removeLast();
    }
    for (QString& page : pages) {
        page = page.simplified();
    }
    return pages;
}

} // namespace gasline::testing
