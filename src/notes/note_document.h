#pragma once

#include "shared/platform.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace gasline::notes {

// How a table cell is set: a figure on one line, words that may wrap between themselves, or
// a name (of a section, a node, a material) that stands as typed, its dots no decimal points.
enum class NoteCell { Figure, Words, Name };

// The calculation note as HTML, set the way Russian design documents are: decimal commas,
// and exponents as superscripts however the formula writes them. Texts are given as plain
// text in which "^{…}" marks a superscript (and "^" a number that follows it); every
// decimal point between digits becomes a comma.
class NoteDocument {
public:
    // Where a long note's parts go as they are composed, each as a whole HTML text with the
    // number of rows of its paged tables composed so far; a part starts on a new page. It answers false
    // to stop the note: what is composed after that is dropped. With a sink a note of any
    // size is set on paper part by part and never held whole; without one it is one text
    // (`html()`).
    using PartSink = std::function<bool(const std::string& html, std::size_t rowsSoFar)>;

    NoteDocument() = default;
    explicit NoteDocument(PartSink sink) : sink_(std::move(sink)) {}

    void title(const std::string& text, const std::string& subtitle);
    void heading(const std::string& text);
    void line(const std::string& text);
    // A line that is set apart: the conclusion.
    void emphasised(const std::string& text);
    // `wrappedColumns`: the columns whose words may wrap onto a second line; the others
    // keep each cell on one line, so that no word or number is broken.
    void table(const std::vector<std::string>& header, const std::vector<std::vector<std::string>>& rows,
               const std::vector<bool>& highlighted = {}, int fontPoints = 10,
               const std::vector<bool>& wrappedColumns = {});
    // A table long enough to run over pages: its header row starts every page it is on.
    // `rowAt(i)` gives row i when it is set, so that no table is held whole; with a sink,
    // every `kRowsPerPart` rows end a part.
    using RowAt = std::function<std::vector<std::string>(std::size_t)>;
    void pagedTable(const std::vector<std::string>& header, std::size_t rowCount, const RowAt& rowAt,
                    const std::vector<NoteCell>& columns, int fontPoints);
    void pagedTable(const std::vector<std::string>& header, const std::vector<std::vector<std::string>>& rows,
                    const std::vector<NoteCell>& columns, int fontPoints);
    static constexpr std::size_t kRowsPerPart = 500;
    // A picture the note's PDF is given under `name`, set centred at `width` × `height`
    // (pixels of a 96 dpi screen).
    void picture(const std::string& name, int width, int height);
    // Rows of label and value without a frame; the values are names, set as they are.
    void fields(const std::vector<std::pair<std::string, std::string>>& rows);
    void list(const std::vector<std::string>& items);
    // Who made and who checked the calculation, with a line to sign on and the date; the
    // date stays as written (dots are its separators, not decimal points).
    void signatures(const std::string& madeBy, const std::string& checkedBy, const std::string& date);
    void pageBreak();

    std::string html() const;
    // Sends what is composed since the last part to the sink (nothing without one).
    void endPart();
    // Whether the sink stopped the note.
    bool stopped() const { return stopped_; }

private:
    void openTable(const std::vector<std::string>& header, int fontPoints, bool repeatedHeader);
    void addRow(const std::vector<std::string>& cells, bool highlighted,
                const std::vector<NoteCell>& columns);
    void addTable(const std::vector<std::string>& header, const std::vector<std::vector<std::string>>& rows,
                  const std::vector<bool>& highlighted, int fontPoints, const std::vector<NoteCell>& columns,
                  bool repeatedHeader);

    PartSink sink_;
    std::string out_;
    std::size_t rows_ = 0; // rows of the paged tables composed
    bool stopped_ = false;
};

// The text as the note sets it, HTML-escaped: decimal commas and superscripts.
std::string noteText(const std::string& text);
// A superscript in the note's plain-text notation.
std::string sup(const std::string& exponent);
// The date as a note is dated: 05.03.2026.
std::string noteDate(const LocalDateTime& date);

} // namespace gasline::notes
