#include "tables/catalogue_file.h"

#include "engineering/figure_text.h"
#include "shared/utf8_path.h"
#include "tables/csv_reader.h"
#include "tables/number_cells.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

namespace gasline::tables {

// The texts of resources/catalogues, built into the program (builtin_catalogues.cpp is
// generated from them).
std::span<const std::string_view> builtInCatalogueTexts();

namespace {

// The enumerators keep the order of kColumns, since read() finds a column's name by indexing
// kColumns with the enumerator's value.
enum class CatalogueColumn { Material, Size, OuterDiameter, Wall, InternalDiameter, Standard };

// A header name, the column it stands for, and whether a catalogue without it is refused.
struct CatalogueColumnName {
    std::string_view name;
    CatalogueColumn column;
    bool required;
};

// Header cells are compared with these names exactly after trimming, so spelling and case must
// agree.
constexpr std::array<CatalogueColumnName, 6> kColumns{{
    {"material", CatalogueColumn::Material, true},
    {"size", CatalogueColumn::Size, true},
    {"outer_diameter", CatalogueColumn::OuterDiameter, true},
    {"wall", CatalogueColumn::Wall, true},
    {"internal_diameter", CatalogueColumn::InternalDiameter, false},
    {"standard", CatalogueColumn::Standard, false},
}};

// How far a given internal diameter may stand from the outer diameter less two walls: the
// tables give all three to 0.1 mm.
constexpr double kDiameterTolerance = 0.05;

// The known materials joined by commas, for the message about an unknown one.
std::string materialNames() {
    std::string names;
    for (const CatalogueMaterial& material : catalogueMaterials()) {
        names += (names.empty() ? "" : ", ") + std::string(material.name);
    }
    return names;
}

// Holds the columns in the order the header gave them; readHeader must run before read, which
// takes a record's i-th cell as columns_[i].
class RowReader {
public:
    // The error of the header, or empty.
    std::string readHeader(const std::vector<std::string>& header) {
        // Each header cell must name a known column, and only once: for
        // "size,material,wall,outer_diameter" columns_ becomes Size, Material, Wall, OuterDiameter
        // and passes the required check.
        for (const std::string& cell : header) {
            const std::string name(trimmedCell(cell));
            const auto known =
                std::find_if(kColumns.begin(), kColumns.end(),
                             [&](const CatalogueColumnName& column) { return column.name == name; });
            if (known == kColumns.end()) {
                return "неизвестный столбец «" + name + "»";
            }
            if (std::find(columns_.begin(), columns_.end(), known->column) != columns_.end()) {
                return "столбец «" + name + "» указан дважды";
            }
            columns_.push_back(known->column);
        }
        // Required columns are checked only after every cell is known, so an unknown name is
        // reported before a missing one.
        for (const CatalogueColumnName& column : kColumns) {
            if (column.required &&
                std::find(columns_.begin(), columns_.end(), column.column) == columns_.end()) {
                return "нет столбца " + std::string(column.name);
            }
        }
        return {};
    }

    // The row of `record`, or why it is not one.
    std::variant<CatalogueRow, std::string> read(const Record& record) const {
        // A fault of the CSV itself, such as an open quote or a too long line, becomes the row's
        // error.
        if (!record.problem.empty()) {
            return record.problem;
        }
        // Cells past the header's width are allowed only when blank, so a trailing separator does
        // no harm.
        if (record.cells.size() > columns_.size() &&
            std::any_of(record.cells.begin() + static_cast<std::ptrdiff_t>(columns_.size()),
                        record.cells.end(),
                        [](const std::string& cell) { return !trimmedCell(cell).empty(); })) {
            return std::string("текст за последним столбцом");
        }
        CatalogueRow row;
        std::optional<double> internal;
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            // A record shorter than the header gives its missing cells as empty.
            const std::string cell(i < record.cells.size() ? trimmedCell(record.cells[i])
                                                           : std::string_view());
            switch (columns_[i]) {
            case CatalogueColumn::Material:
                row.material = cell;
                break;
            case CatalogueColumn::Size:
                row.size = cell;
                break;
            case CatalogueColumn::Standard:
                row.standard = cell;
                break;
            default:
                // An empty numeric cell sets nothing here: an empty internal_diameter falls back
                // to the computed value, and the outer diameter and wall are checked after the
                // loop.
                if (cell.empty()) {
                    break;
                }
                const std::optional<double> number = readNumber(cell);
                // The negated comparison also refuses NaN, for which every comparison is false;
                // isfinite refuses infinity.
                if (!number || !(*number > 0) || !std::isfinite(*number)) {
                    return "в столбце " + std::string(kColumns[static_cast<std::size_t>(columns_[i])].name) +
                           " не положительное число «" + cell + "»";
                }
                if (columns_[i] == CatalogueColumn::OuterDiameter) {
                    row.outerDiameter = *number;
                } else if (columns_[i] == CatalogueColumn::Wall) {
                    row.wall = *number;
                } else {
                    internal = *number;
                }
            }
        }
        if (catalogueMaterialNamed(row.material) == nullptr) {
            return "неизвестный материал «" + row.material + "» (известны: " + materialNames() + ")";
        }
        if (row.size.empty()) {
            return std::string("не указан размер");
        }
        if (row.outerDiameter <= 0 || row.wall <= 0) {
            return std::string("не указаны наружный диаметр и толщина стенки");
        }
        // Example: an outer diameter of 32.0 and a wall of 3.0 give 26.0; a wall of 16.0 gives 0
        // and is refused.
        const double computed = row.outerDiameter - 2 * row.wall;
        if (!(computed > 0)) {
            return "стенка " + plainText(row.wall) + " мм не меньше половины наружного диаметра " +
                   plainText(row.outerDiameter) + " мм";
        }
        // A given 26.1 against a computed 26.0 is about 0.1 off, past the 0.05 tolerance, and is
        // refused; 26.04 passes and is kept as given.
        if (internal && std::abs(*internal - computed) > kDiameterTolerance) {
            return "внутренний диаметр " + plainText(*internal) + " мм не равен наружному без двух стенок (" +
                   fixedText(computed, 1) + " мм)";
        }
        // Without a given internal diameter, the computed one is stored.
        row.internalDiameter = internal.value_or(computed);
        return row;
    }

private:
    std::vector<CatalogueColumn> columns_;
};

} // namespace

// Gives either all rows in file order or all the faults: a single bad line refuses the whole
// catalogue.
Checked<Catalogue> readCatalogue(std::istream& in) {
    // A fault of the catalogue as a whole.
    const auto whole = [](std::string message) { return Fault{.line = 0, .message = std::move(message)}; };
    CsvReader reader(in);
    Record record;
    // An input of nothing but blank lines also ends here, since CsvReader passes blank records
    // over.
    if (!reader.next(record)) {
        return whole(reader.failed() ? "не удалось прочитать каталог" : "в каталоге нет строки заголовка");
    }
    RowReader rows;
    // A CSV fault on the header line is reported in place of checking its names.
    if (const std::string error = record.problem.empty() ? rows.readHeader(record.cells) : record.problem;
        !error.empty()) {
        return whole("заголовок: " + error);
    }
    struct Read {
        CatalogueRow row;
        std::size_t line;
    };
    std::vector<Read> read;
    std::vector<Fault> faults;
    const auto addError = [&faults](std::size_t line, std::string what) {
        faults.push_back({.line = line, .message = std::move(what)});
    };
    while (reader.next(record)) {
        auto row = rows.read(record);
        if (const auto* error = std::get_if<std::string>(&row)) {
            addError(record.line, *error);
            continue;
        }
        CatalogueRow& added = std::get<CatalogueRow>(row);
        // Material and size together must be unique. A repeat is reported against the earlier
        // line's number, and the earlier row is kept.
        const auto same = std::find_if(read.begin(), read.end(), [&](const Read& earlier) {
            return earlier.row.material == added.material && earlier.row.size == added.size;
        });
        if (same != read.end()) {
            addError(record.line, "размер «" + added.size + "» материала " + added.material +
                                      " уже указан в строке " + std::to_string(same->line));
            continue;
        }
        read.push_back({std::move(added), record.line});
    }
    // A read failure part way through is reported alone, even when rows already had faults.
    if (reader.failed()) {
        return whole("не удалось дочитать каталог");
    }
    if (!faults.empty()) {
        return faults;
    }
    // Checked only when no row failed, so a catalogue of nothing but bad rows gets their faults,
    // not this message.
    if (read.empty()) {
        return whole("в каталоге нет ни одной трубы");
    }
    std::vector<CatalogueRow> all;
    all.reserve(read.size());
    for (Read& r : read) {
        all.push_back(std::move(r.row));
    }
    return Catalogue(std::move(all));
}

Checked<Catalogue> readCatalogueFile(const std::string& utf8Path) {
    std::ifstream file(pathFromUtf8(utf8Path), std::ios::binary);
    if (!file) {
        return faultWithin(utf8Path, {{.line = 0, .message = "не удалось открыть каталог"}});
    }
    auto catalogue = readCatalogue(file);
    if (!catalogue.ok()) {
        return faultWithin(utf8Path, catalogue.faults());
    }
    return catalogue;
}

const Catalogue& builtInCatalogue() {
    // Built once, on the first call; a function-local static is initialised thread-safely in C++11
    // and later.
    static const Catalogue kBuiltIn = [] {
        std::vector<CatalogueRow> all;
        for (const std::string_view text : builtInCatalogueTexts()) {
            std::istringstream in{std::string(text)};
            // The shipped files are checked by the tests; a broken one would stop them there.
            const auto read = readCatalogue(in);
            // A text that fails to read adds none of its rows and gives no message. The
            // material-and-size check runs only within one text, not across the joined rows.
            if (read.ok()) {
                all.insert(all.end(), read.value().rows().begin(), read.value().rows().end());
            }
        }
        return Catalogue(std::move(all));
    }();
    return kBuiltIn;
}

void writeCatalogue(std::ostream& out, std::span<const CatalogueRow> rows) {
    // Quotes a cell that holds a comma, a quote or a line break, doubling inner quotes: a"b
    // becomes "a""b".
    const auto quoted = [](const std::string& text) {
        if (text.find_first_of(",\"\n") == std::string::npos) {
            return text;
        }
        std::string cell = "\"";
        for (const char c : text) {
            cell += c == '"' ? std::string("\"\"") : std::string(1, c);
        }
        return cell + "\"";
    };
    // The header names all six columns in the order of kColumns, and numbers go out with one
    // decimal through fixedText.
    out << "material,size,outer_diameter,wall,internal_diameter,standard\n";
    for (const CatalogueRow& row : rows) {
        out << quoted(row.material) << ',' << quoted(row.size) << ',' << fixedText(row.outerDiameter, 1)
            << ',' << fixedText(row.wall, 1) << ',' << fixedText(row.internalDiameter, 1) << ','
            << quoted(row.standard) << '\n';
    }
}

} // namespace gasline::tables
