/*
 * Builds the calculation note as HTML by appending fragments to one buffer, `out_`, and passes
 * each piece of text through `noteText`. That function escapes the text, braces bare exponents,
 * turns decimal points between digits into commas, and sets "^{…}" as `<sup>`. Tables are built
 * from `openTable` and `addRow`. With a sink, a paged table is closed every `kRowsPerPart` rows,
 * the buffer goes to the sink through `endPart`, and the table is reopened under its header.
 * `endPart` clears the buffer after each hand-off, and once the sink answers false, `stopped_`
 * ends the paged rows and no later part is sent.
 */
#include "notes/note_document.h"

#include <QString>
#include <cctype>
#include <cstdio>

namespace gasline::notes {

namespace {

// Escaping comes first in `noteText`, so the `<sup>` tags added afterwards stay markup; '^', '{',
// '}' and '.' pass through it unchanged.
std::string escaped(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped().toStdString();
}

// The cast matters because `std::isdigit` on a negative `char`, as the bytes of UTF-8 Cyrillic
// are, is undefined behaviour.
bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

std::string decimalCommas(std::string text) {
    // Only a dot with a digit on both sides changes, so the range skips the first and last
    // characters: "1.5" becomes "1,5", "1.2.3" becomes "1,2,3", and "a.b" or "5." stay as they
    // are.
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == '.' && isDigit(text[i - 1]) && isDigit(text[i + 1])) {
            text[i] = ',';
        }
    }
    return text;
}

// Texts shared with the window write a power of ten as "10^-4"; the note sets it as the
// other exponents.
std::string bracedPowers(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        // A '^' already followed by '{' is copied alone; any other '^' gets braces around an
        // optional '-' and the digits and dots after it, so "10^-4" becomes "10^{-4}". A '^'
        // followed by none of these gets "{}".
        if (text[i] != '^' || (i + 1 < text.size() && text[i + 1] == '{')) {
            continue;
        }
        std::size_t end = i + 1;
        if (end < text.size() && text[end] == '-') {
            ++end;
        }
        while (end < text.size() && (isDigit(text[end]) || text[end] == '.')) {
            ++end;
        }
        out += "{" + text.substr(i + 1, end - i - 1) + "}";
        // The loop's `++i` then resumes at `end`, the first character after the exponent.
        i = end - 1;
    }
    return out;
}

std::string superscripts(const std::string& text) {
    std::string out;
    std::size_t from = 0;
    while (true) {
        // Each "^{" is closed by the first '}' after it, so braces do not nest. If either is
        // missing, the rest is copied unchanged, so "d^{5" stays as typed.
        const std::size_t open = text.find("^{", from);
        const std::size_t close = open == std::string::npos ? open : text.find('}', open);
        if (close == std::string::npos) {
            return out + text.substr(from);
        }
        out += text.substr(from, open - from) + "<sup>" + text.substr(open + 2, close - open - 2) + "</sup>";
        from = close + 1;
    }
}

// The blank line to sign on; escaping leaves the underscores as they are.
const char* kSignLine = "____________________";

} // namespace

// Because powers are braced before the commas are set, "10^-1.5" becomes "10^{-1.5}", then
// "10^{-1,5}", then "10<sup>-1,5</sup>".
std::string noteText(const std::string& text) {
    return superscripts(decimalCommas(bracedPowers(escaped(text))));
}

// The exponent goes in raw; since it is already braced, `bracedPowers` leaves it alone, so
// `sup("−4")` keeps its minus sign.
std::string sup(const std::string& exponent) {
    return "^{" + exponent + "}";
}

std::string noteDate(const LocalDateTime& date) {
    char buffer[16];
    // "dd.mm.yyyy" takes 10 characters plus the terminator; `snprintf` truncates rather than
    // overflows when a field is wider. The dots survive only where callers escape the date instead
    // of passing it through `noteText`.
    std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d", date.day, date.month, date.year);
    return buffer;
}

void NoteDocument::title(const std::string& text, const std::string& subtitle) {
    out_ += "<h2 align='center'>" + noteText(text) + "</h2><p align='center'>" + noteText(subtitle) + "</p>";
}

void NoteDocument::heading(const std::string& text) {
    out_ += "<h3>" + noteText(text) + "</h3>";
}

void NoteDocument::line(const std::string& text) {
    out_ += "<p>" + noteText(text) + "</p>";
}

void NoteDocument::emphasised(const std::string& text) {
    out_ += "<p><b>" + noteText(text) + "</b></p>";
}

// Each `true` in `wrappedColumns` maps to `Words` and each `false` to `Figure`; columns past its
// end fall back to `Figure` in `addRow`. The header is not repeated on later pages.
void NoteDocument::table(const std::vector<std::string>& header,
                         const std::vector<std::vector<std::string>>& rows,
                         const std::vector<bool>& highlighted, int fontPoints,
                         const std::vector<bool>& wrappedColumns) {
    std::vector<NoteCell> columns;
    for (const bool wraps : wrappedColumns) {
        columns.push_back(wraps ? NoteCell::Words : NoteCell::Figure);
    }
    addTable(header, rows, highlighted, fontPoints, columns, false);
}

void NoteDocument::pagedTable(const std::vector<std::string>& header,
                              const std::vector<std::vector<std::string>>& rows,
                              const std::vector<NoteCell>& columns, int fontPoints) {
    // The lambda holds `rows` by reference, which holds because the other overload calls it only
    // during this call.
    pagedTable(
        header, rows.size(), [&rows](std::size_t row) { return rows[row]; }, columns, fontPoints);
}

void NoteDocument::pagedTable(const std::vector<std::string>& header, std::size_t rowCount,
                              const RowAt& rowAt, const std::vector<NoteCell>& columns, int fontPoints) {
    openTable(header, fontPoints, true);
    for (std::size_t row = 0; row < rowCount && !stopped_; ++row) {
        // `row > 0` keeps the first row from starting an empty part; with 1200 rows, parts end
        // before rows 500 and 1000. Without a sink the table stays whole.
        if (sink_ && row > 0 && row % kRowsPerPart == 0) {
            // The table goes on at the top of the next part's first page, under its header.
            out_ += "</table>";
            // The part sent includes everything composed before the table, not only its rows; a
            // sink answering false sets `stopped_` and ends the loop.
            endPart();
            openTable(header, fontPoints, true);
        }
        addRow(rowAt(row), false, columns);
        // `rows_` counts across every paged table of the note, and the sink receives it as the
        // rows so far.
        ++rows_;
    }
    out_ += "</table>";
}

void NoteDocument::addTable(const std::vector<std::string>& header,
                            const std::vector<std::vector<std::string>>& rows,
                            const std::vector<bool>& highlighted, int fontPoints,
                            const std::vector<NoteCell>& columns, bool repeatedHeader) {
    openTable(header, fontPoints, repeatedHeader);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // A `highlighted` shorter than `rows` leaves the remaining rows plain.
        addRow(rows[r], r < highlighted.size() && highlighted[r], columns);
    }
    out_ += "</table>";
}

void NoteDocument::openTable(const std::vector<std::string>& header, int fontPoints, bool repeatedHeader) {
    out_ += "<table width='100%' border='1' cellspacing='0' cellpadding='2' style='font-size:" +
            std::to_string(fontPoints) + "pt'>";
    // Qt repeats the rows of a table's head at the top of every page the table runs onto.
    out_ += repeatedHeader ? "<thead><tr>" : "<tr>";
    for (const std::string& caption : header) {
        // A caption wraps between its words only: each word is a column's minimum width.
        out_ += "<th>" + noteText(caption) + "</th>";
    }
    out_ += repeatedHeader ? "</tr></thead>" : "</tr>";
}

void NoteDocument::addRow(const std::vector<std::string>& cells, bool highlighted,
                          const std::vector<NoteCell>& columns) {
    out_ += highlighted ? "<tr style='background-color:#c0dcc0'>" : "<tr>";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Cells past the end of `columns` are set as figures, on one line.
        const NoteCell kind = i < columns.size() ? columns[i] : NoteCell::Figure;
        out_ += kind == NoteCell::Figure ? "<td style='white-space:nowrap'>" : "<td>";
        // `Name` cells are only escaped, so "2.5" in a name keeps its dot and '^' is not read as a
        // superscript.
        out_ += (kind == NoteCell::Name ? escaped(cells[i]) : noteText(cells[i])) + "</td>";
    }
    out_ += "</tr>";
}

void NoteDocument::picture(const std::string& name, int width, int height) {
    out_ += "<p align='center'><img src='" + escaped(name) + "' width='" + std::to_string(width) +
            "' height='" + std::to_string(height) + "'></p>";
}

void NoteDocument::fields(const std::vector<std::pair<std::string, std::string>>& rows) {
    out_ += "<table cellspacing='0' cellpadding='2'>";
    for (const auto& [label, value] : rows) {
        // Names stand as typed: a number in a name is not a figure to set.
        out_ += "<tr><td>" + noteText(label) + "</td><td><b>" + escaped(value) + "</b></td></tr>";
    }
    out_ += "</table>";
}

void NoteDocument::list(const std::vector<std::string>& items) {
    out_ += "<ul>";
    for (const std::string& item : items) {
        out_ += "<li>" + noteText(item) + "</li>";
    }
    out_ += "</ul>";
}

void NoteDocument::signatures(const std::string& madeBy, const std::string& checkedBy,
                              const std::string& date) {
    const auto row = [](const char* role, const std::string& name, const std::string& when) {
        // An empty name leaves a line to write it on; the role captions are fixed text and go in
        // unescaped.
        return "<tr><td>" + std::string(role) + "</td><td>" + escaped(name.empty() ? kSignLine : name) +
               "</td><td>" + kSignLine + "</td><td>" + escaped(when) + "</td></tr>";
    };
    // The checker's date is left blank to fill in by hand, as day, month and year.
    out_ += "<p></p><table cellspacing='0' cellpadding='6'>" + row("Разработал", madeBy, date) +
            row("Проверил", checkedBy, "«____» ____________ ______") + "</table>";
}

void NoteDocument::pageBreak() {
    out_ += "<p style='page-break-before:always'></p>";
}

std::string NoteDocument::html() const {
    // With a sink, this wraps only what has been composed since the last `endPart`.
    return "<html><body>" + out_ + "</body></html>";
}

void NoteDocument::endPart() {
    if (!sink_) {
        return;
    }
    // An empty buffer is not sent, so the closing `endPart` after a part has just ended adds no
    // blank page. After a stop the buffer is still cleared, so dropped content does not
    // accumulate.
    if (!stopped_ && !out_.empty()) {
        stopped_ = !sink_(html(), rows_);
    }
    out_.clear();
}

} // namespace gasline::notes
