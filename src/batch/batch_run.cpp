#include "batch/batch_run.h"

#include "batch/catalogue_file.h"
#include "batch/csv_reader.h"
#include "batch/row_writer.h"
#include "batch/section_row.h"
#include "shared/utf8_path.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace gasline::batch {
namespace {

constexpr std::string_view kProgram = "gasline-cli: ";

int usageError(std::ostream& errors, std::string_view message) {
    errors << kProgram << message << '\n';
    return kUsageError;
}

std::vector<OutputColumn> outputColumns(const SectionTable& table, const ResultColumns& columns) {
    std::vector<OutputColumn> all;
    for (const std::string& name : table.names()) {
        all.push_back({name, CellKind::Text});
    }
    for (const ColumnSpec& column : columns.columns()) {
        all.push_back({std::string(column.name), column.kind});
    }
    return all;
}

std::size_t errorColumnIndex(const ResultColumns& columns) {
    const auto specs = columns.columns();
    const auto found = std::find_if(specs.begin(), specs.end(),
                                    [](const ColumnSpec& column) { return column.name == kErrorColumn; });
    return static_cast<std::size_t>(found - specs.begin());
}

} // namespace

int runTable(std::istream& input, std::ostream& output, std::ostream& errors, Format format,
             ResultColumns& columns, ProgressBar& progress) {
    CsvReader reader(input);
    Record record;
    if (!reader.next(record)) {
        return usageError(errors,
                          reader.failed() ? "не удалось прочитать вход" : "в таблице нет строки заголовка");
    }
    if (!record.problem.empty()) {
        return usageError(errors, "заголовок: " + record.problem);
    }
    auto parsed = SectionTable::fromHeader(record.cells);
    if (const auto* message = std::get_if<std::string>(&parsed)) {
        return usageError(errors, "заголовок: " + *message);
    }
    const SectionTable& table = std::get<SectionTable>(parsed);

    bool haveRecord = reader.next(record);
    const char decimalMark = detectDecimalMark(reader.separator(), table, haveRecord ? record : Record{});
    const std::unique_ptr<RowWriter> writer = format == Format::Json
                                                  ? makeJsonWriter(output)
                                                  : makeCsvWriter(output, reader.separator(), decimalMark);
    const std::vector<OutputColumn> all = outputColumns(table, columns);
    writer->begin(all);

    const std::size_t inputCount = table.names().size();
    const std::size_t errorIndex = errorColumnIndex(columns);
    std::vector<std::string> cells(all.size());
    std::vector<std::string> results(all.size() - inputCount);
    SectionRow row;
    std::uint64_t sections = 0;
    bool everyRowComputed = true;
    while (haveRecord) {
        for (std::size_t i = 0; i < inputCount; ++i) {
            cells[i].assign(i < record.cells.size() ? record.cells[i] : std::string());
        }
        std::string readError = table.read(record, row);
        if (readError.empty()) {
            everyRowComputed &= columns.compute(row, results);
        } else {
            everyRowComputed = false;
            for (std::string& result : results) {
                result.clear();
            }
            results.at(errorIndex) = std::move(readError);
        }
        std::copy(results.begin(), results.end(), cells.begin() + static_cast<std::ptrdiff_t>(inputCount));
        writer->row(cells);
        progress.update(reader.bytesRead(), ++sections);
        haveRecord = reader.next(record);
    }
    progress.finish();
    if (reader.failed()) {
        return usageError(errors, "не удалось дочитать вход");
    }
    writer->end();
    if (!output) {
        return usageError(errors, "не удалось записать результат");
    }
    return everyRowComputed ? kEveryRowComputed : kSomeRowFailed;
}

namespace {

// The catalogue in use: the built-in one, or the file given with --catalogue.
std::variant<Catalogue, std::string> catalogueInUse(const std::string& file) {
    return file.empty() ? std::variant<Catalogue, std::string>(builtInCatalogue()) : readCatalogueFile(file);
}

int printCatalogue(const CatalogueRequest& request, Environment& environment) {
    auto catalogue = catalogueInUse(request.catalogue);
    if (const auto* error = std::get_if<std::string>(&catalogue)) {
        return usageError(environment.standardError, *error);
    }
    const Catalogue& rows = std::get<Catalogue>(catalogue);
    if (!request.material.empty() && catalogueMaterialNamed(request.material) == nullptr) {
        return usageError(environment.standardError,
                          "неизвестный материал «" + request.material +
                              "» (известны: steel, steel-vgp, pe-sdr11, pe-sdr17.6)");
    }
    writeCatalogue(environment.standardOutput,
                   request.material.empty() ? rows.rows() : rows.rowsOf(request.material));
    if (!environment.standardOutput) {
        return usageError(environment.standardError, "не удалось записать каталог");
    }
    return kEveryRowComputed;
}

} // namespace

int runCommandLine(const std::vector<std::string>& arguments, Environment& environment) {
    const ParsedArguments parsed = parseArguments(arguments);
    if (std::holds_alternative<HelpRequest>(parsed)) {
        environment.standardOutput << helpText();
        return kEveryRowComputed;
    }
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        environment.standardError << kProgram << error->message << "\n"
                                  << "Справка: gasline-cli --help\n";
        return kUsageError;
    }
    if (const auto* request = std::get_if<CatalogueRequest>(&parsed)) {
        return printCatalogue(*request, environment);
    }
    const Options& options = std::get<Options>(parsed);
    CheckOptions check{options.check, {}};
    if (!options.sizes.empty() || !options.catalogue.empty()) {
        auto catalogue = catalogueInUse(options.catalogue);
        if (const auto* error = std::get_if<std::string>(&catalogue)) {
            return usageError(environment.standardError, "--catalogue: " + *error);
        }
        auto sizes = checkSizesOf(options.sizes, std::get<Catalogue>(catalogue));
        if (const auto* error = std::get_if<std::string>(&sizes)) {
            return usageError(environment.standardError, *error);
        }
        check.sizes = std::move(std::get<CheckSizes>(sizes));
    }

    std::ifstream file;
    std::uint64_t inputSize = environment.standardInputSize;
    const bool fromStandardInput = options.input.empty() || options.input == "-";
    if (!fromStandardInput) {
        std::error_code error;
        const std::filesystem::path path = pathFromUtf8(options.input);
        if (std::filesystem::is_directory(path, error)) {
            return usageError(environment.standardError, options.input + ": это папка, а не таблица");
        }
        file.open(path, std::ios::binary);
        if (!file) {
            return usageError(environment.standardError, options.input + ": не удалось открыть файл");
        }
        const auto size = std::filesystem::file_size(path, error);
        inputSize = error ? 0 : size;
    }
    std::ofstream outputFile;
    if (!options.output.empty()) {
        // Opening the output empties it: it must not be the table about to be read.
        std::error_code error;
        const std::filesystem::path path = pathFromUtf8(options.output);
        if (!fromStandardInput && std::filesystem::equivalent(pathFromUtf8(options.input), path, error)) {
            return usageError(environment.standardError, options.output + ": это файл входа");
        }
        outputFile.open(path, std::ios::binary | std::ios::trunc);
        if (!outputFile) {
            return usageError(environment.standardError, options.output + ": не удалось создать файл");
        }
    }
    std::istream& input = fromStandardInput ? environment.standardInput : file;
    std::ostream& output = options.output.empty() ? environment.standardOutput : outputFile;
    ProgressBar progress(environment.standardError, environment.standardErrorIsTerminal, inputSize,
                         environment.clock);
    const std::unique_ptr<ResultColumns> columns = environment.makeColumns(check);
    return runTable(input, output, environment.standardError, options.format, *columns, progress);
}

} // namespace gasline::batch
