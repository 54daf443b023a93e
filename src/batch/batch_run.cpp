#include "batch/batch_run.h"

#include "batch/section_row.h"
#include "report/file_replacement.h"
#include "shared/file_identity.h"
#include "shared/utf8_path.h"
#include "tables/catalogue_file.h"
#include "tables/csv_reader.h"
#include "tables/message_text.h"
#include "tables/number_cells.h"
#include "tables/output_file.h"
#include "tables/row_writer.h"
#include "tables/workbook_check.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

namespace gasline::batch {
namespace {

constexpr std::string_view kProgram = "gasline-cli: ";

int usageError(std::ostream& errors, std::string_view message) {
    errors << kProgram << message << '\n';
    return tables::kUsageError;
}

std::vector<tables::OutputColumn> outputColumns(const SectionTable& table, const ResultColumns& columns) {
    std::vector<tables::OutputColumn> all;
    for (const std::string& name : table.names()) {
        all.push_back({name, tables::CellKind::Text});
    }
    for (const ComputedColumn& column : columns.columns()) {
        all.push_back({std::string(column.name), column.kind});
    }
    return all;
}

std::size_t errorColumnIndex(const ResultColumns& columns) {
    const auto specs = columns.columns();
    const auto found = std::find_if(specs.begin(), specs.end(),
                                    [](const ComputedColumn& column) { return column.name == kErrorColumn; });
    return static_cast<std::size_t>(found - specs.begin());
}

} // namespace

int runTable(std::istream& source, std::ostream& output, std::ostream& errors, tables::Format format,
             ResultColumns& columns, tables::ProgressBar& progress) {
    tables::PeekedInput input(source, tables::kWorkbookSignatureSize);
    if (const auto workbook = tables::workbookKind(input.peeked())) {
        return usageError(errors, "это книга " + std::string(*workbook) + ", сохраните лист как CSV");
    }
    tables::CsvReader reader(input.stream());
    tables::Record record;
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
    const char decimalMark =
        detectDecimalMark(reader.separator(), table, haveRecord ? record : tables::Record{});
    const std::unique_ptr<tables::RowWriter> writer =
        format == tables::Format::Json ? tables::makeJsonWriter(output)
                                       : tables::makeCsvWriter(output, reader.separator(), decimalMark);
    const std::vector<tables::OutputColumn> all = outputColumns(table, columns);
    writer->begin(all);

    const std::size_t inputCount = table.names().size();
    const std::size_t errorIndex = errorColumnIndex(columns);
    std::vector<std::string> cells(all.size());
    std::vector<std::string> results(all.size() - inputCount);
    SectionRow row;
    std::uint64_t sections = 0;
    bool everyRowComputed = true;
    // A failed write (a full disk) fails the run: reading on would compute for nothing.
    while (haveRecord && output) {
        for (std::size_t i = 0; i < inputCount; ++i) {
            cells[i].assign(i < record.cells.size() ? record.cells[i] : std::string());
        }
        std::string readError = table.read(record, row);
        if (readError.empty()) {
            if (!columns.compute(row, results)) {
                everyRowComputed = false;
                results.at(errorIndex) = tables::lineMessage(record.line, results.at(errorIndex));
            }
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
    return everyRowComputed ? tables::kEveryRowComputed : tables::kSomeRowFailed;
}

namespace {

// The catalogue in use: the built-in one, or the file given with --catalogue.
Checked<Catalogue> catalogueInUse(const std::string& file) {
    return file.empty() ? Checked<Catalogue>(tables::builtInCatalogue()) : tables::readCatalogueFile(file);
}

int printCatalogue(const CatalogueRequest& request, Environment& environment) {
    const auto catalogue = catalogueInUse(request.catalogue);
    if (!catalogue.ok()) {
        return usageError(environment.standardError, faultText(catalogue.faults()));
    }
    const Catalogue& rows = catalogue.value();
    if (!request.material.empty() && catalogueMaterialNamed(request.material) == nullptr) {
        return usageError(environment.standardError,
                          "неизвестный материал «" + request.material +
                              "» (известны: steel, steel-vgp, pe-sdr11, pe-sdr17.6)");
    }
    tables::writeCatalogue(environment.standardOutput,
                           request.material.empty() ? rows.rows() : rows.rowsOf(request.material));
    if (!environment.standardOutput) {
        return usageError(environment.standardError, "не удалось записать каталог");
    }
    return tables::kEveryRowComputed;
}

} // namespace

int runCommandLine(const std::vector<std::string>& arguments, Environment& environment) {
    const ParsedArguments parsed = parseArguments(arguments);
    if (std::holds_alternative<HelpRequest>(parsed)) {
        environment.standardOutput << helpText();
        return tables::kEveryRowComputed;
    }
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        environment.standardError << kProgram << error->message << "\n"
                                  << "Справка: gasline-cli --help\n";
        return tables::kUsageError;
    }
    if (const auto* request = std::get_if<CatalogueRequest>(&parsed)) {
        return printCatalogue(*request, environment);
    }
    const Options& options = std::get<Options>(parsed);
    CheckOptions check{options.check, {}};
    if (!options.sizes.empty() || !options.catalogue.empty()) {
        const auto catalogue = catalogueInUse(options.catalogue);
        if (!catalogue.ok()) {
            return usageError(environment.standardError, "--catalogue: " + faultText(catalogue.faults()));
        }
        Checked<CheckSizes> sizes = checkSizesOf(options.sizes, catalogue.value());
        if (!sizes.ok()) {
            return usageError(environment.standardError, faultText(sizes.faults()));
        }
        check.sizes = std::move(sizes).value();
    }

    std::ifstream file;
    std::uint64_t inputSize = environment.standardInputSize;
    const bool fromStandardInput = options.input.empty() || options.input == "-";
    if (!fromStandardInput) {
        std::error_code error;
        const std::filesystem::path path = pathFromUtf8(options.input);
        if (std::filesystem::is_directory(path, error)) {
            return usageError(environment.standardError,
                              tables::shownText(options.input) + ": это папка, а не таблица");
        }
        file.open(path, std::ios::binary);
        if (!file) {
            return usageError(environment.standardError,
                              tables::shownText(options.input) + ": не удалось открыть файл");
        }
        const auto size = std::filesystem::file_size(path, error);
        inputSize = error ? 0 : size;
    }
    std::optional<FileReplacement> outputFile;
    if (!options.output.empty()) {
        const Checked<Done> opened = tables::openOutputFile(
            outputFile, options.output,
            fromStandardInput ? environment.standardInputFile : fileIdentity(pathFromUtf8(options.input)));
        if (!opened.ok()) {
            return usageError(environment.standardError, faultText(opened.faults()));
        }
    }
    std::istream& input = fromStandardInput ? environment.standardInput : file;
    std::ostream& output = outputFile ? outputFile->stream() : environment.standardOutput;
    tables::ProgressBar progress(environment.standardError, environment.standardErrorIsTerminal, inputSize,
                                 environment.clock);
    const std::unique_ptr<ResultColumns> columns = environment.makeColumns(check);
    const int status = runTable(input, output, environment.standardError, options.format, *columns, progress);
    if (status == tables::kUsageError) {
        return status; // an output file is left as it was
    }
    if (outputFile) {
        if (const std::error_code error = outputFile->commit()) {
            return usageError(environment.standardError,
                              tables::shownText(options.output) +
                                  ": не удалось записать результат: " + saveFailureReason(error));
        }
    } else if (!output.flush()) {
        return usageError(environment.standardError, "не удалось записать результат");
    }
    return status;
}

} // namespace gasline::batch
