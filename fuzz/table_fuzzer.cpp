// Any bytes as a table of sections for gasline-cli: decoding, separators, quoting, bounded
// lines and rows, the page's columns and the check's, CSV and JSON writing. Beyond never
// crashing, hanging or running into undefined behaviour, the run keeps its promises: one
// output row per input record, valid UTF-8 out, messages without raw control characters,
// and a CSV output that reads back to the cells it was written from.
//
// Input: one byte of settings (bit 0 the check's columns), then the table.
#include "batch/batch_run.h"
#include "batch/section_columns.h"
#include "tables/csv_reader.h"
#include "tables/row_writer.h"
#include "tables/text_decoder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace gasline;
using namespace gasline::batch;

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

struct Run {
    int status;
    std::string output;
    std::string errors;
};

Run runOn(const std::string& table, Format format, bool withCheck) {
    std::istringstream in(table);
    std::ostringstream out;
    std::ostringstream errors;
    // Made once: building the page's formulas costs far more than a small table.
    static SectionColumns pageColumns(false);
    static SectionColumns checkColumns(true);
    SectionColumns& columns = withCheck ? checkColumns : pageColumns;
    ProgressBar progress(errors, false, 0, [] { return std::chrono::steady_clock::time_point{}; });
    const int status = runTable(in, out, errors, format, columns, progress);
    return {status, out.str(), errors.str()};
}

// The records of a CSV text, as the tool reads them.
std::vector<Record> recordsOf(const std::string& text) {
    std::istringstream in(text);
    CsvReader reader(in);
    std::vector<Record> records;
    Record record;
    while (reader.next(record)) {
        records.push_back(record);
    }
    return records;
}

// A message is one line of valid UTF-8 whose control characters are all escaped.
void checkMessages(const std::string& errors) {
    check(isValidUtf8(errors));
    for (std::size_t i = 0; i < errors.size(); ++i) {
        const auto byte = static_cast<unsigned char>(errors[i]);
        check(byte >= 0x20 || (byte == '\n' && (i + 1 == errors.size() || errors[i + 1] == 'g')));
    }
}

void checkRun(const std::string& table, bool withCheck) {
    const Run csv = runOn(table, Format::Csv, withCheck);
    checkMessages(csv.errors);
    check(isValidUtf8(csv.output));
    if (csv.status == kUsageError) {
        return;
    }
    check(csv.errors.empty());

    const std::vector<Record> input = recordsOf(table);
    const std::vector<Record> output = recordsOf(csv.output);
    check(!input.empty() && output.size() == input.size());
    const std::size_t inputColumns = input.front().cells.size();
    const std::vector<std::string>& header = output.front().cells;
    const std::size_t allColumns = header.size();
    const auto errorColumn = std::find(header.begin() + static_cast<std::ptrdiff_t>(inputColumns),
                                       header.end(), std::string(kErrorColumn));
    check(errorColumn != header.end());
    for (std::size_t r = 1; r < output.size(); ++r) {
        const Record& read = output[r];
        check(read.problem.empty() && read.cells.size() == allColumns);
        for (std::size_t i = 0; i < inputColumns; ++i) {
            const std::string given = i < input[r].cells.size() ? input[r].cells[i] : std::string();
            check(read.cells[i] == (startsLikeAFormula(given) ? "'" + given : given));
        }
        // A record the reader found fault with gets that fault, with its line, as its error.
        if (!input[r].problem.empty()) {
            const std::string& error = read.cells[static_cast<std::size_t>(errorColumn - header.begin())];
            check(error.starts_with("строка " + std::to_string(input[r].line) + ": "));
        }
    }

    const Run json = runOn(table, Format::Json, withCheck);
    check(json.status == csv.status && json.errors.empty() && isValidUtf8(json.output));
    check(json.output.starts_with('[') && json.output.ends_with("]\n"));
    std::size_t objects = 0;
    for (std::size_t at = json.output.find("\n{"); at != std::string::npos;
         at = json.output.find("\n{", at + 2)) {
        ++objects;
    }
    check(objects + 1 == input.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const bool withCheck = (data[0] & 1) != 0;
    const std::string table(reinterpret_cast<const char*>(data + 1), size - 1);
    checkRun(table, withCheck);
    return 0;
}
