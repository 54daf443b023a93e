#include "network_files/network_command.h"

#include "network_files/consumer_table.h"
#include "network_files/network_document.h"
#include "network_files/network_output.h"
#include "network_files/network_table.h"
#include "network_files/project_file.h"
#include "shared/utf8_path.h"
#include "shared/whole_file.h"
#include "tables/catalogue_file.h"
#include "tables/message_text.h"
#include "tables/number_cells.h"
#include "tables/output_file.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <sstream>
#include <tuple>

namespace gasline::network {
namespace {

constexpr std::string_view kProgram = "gasline-cli network: ";

constexpr std::string_view kHelp =
    R"(Использование: gasline-cli network [--pressure low|medium-high] [--allowable-loss X]
                   [--source-pressure P] [--density ρ] [--viscosity ν] [--path-factor k]
                   [--material M] [--allowance A] [--catalogue ФАЙЛ] [--source УЗЕЛ]
                   [--service-allowable-loss X] [--steel-condition new|service]
                   [--smallest-size [ЧАСТЬ:]МАТЕРИАЛ=РАЗМЕР|none]...
                   [--consumers ФАЙЛ] [--simultaneity ФАЙЛ] [--hourly-maximum ФАЙЛ]
                   [--simultaneity-on-distribution] [--supplied-residents N]
                   [--format csv|json] [--output ФАЙЛ] [--save ПРОЕКТ] [ВХОД|-]

Расчет газовой сети-дерева от источника (ГРП) до каждого потребителя: расчетные расходы
участков, подбор размеров труб по каталогу так, чтобы потери от источника до любого конца
не превышали допустимых, и гидравлический расчет каждого участка по формулам
СП 42-101-2003.

Вход (файл или, если не указан или указан «-», стандартный ввод) — таблица участков CSV
(читается как таблицы gasline-cli: кодировка, разделитель, десятичный знак определяются
сами) или файл проекта .gasline, до 256 МБ. Столбцы таблицы:
  section, Участок       обозначение участка (обязателен, не повторяется)
  from, Начало           узел начала участка (обязателен)
  to, Конец              узел конца участка (обязателен)
  length, Длина          длина участка, м (обязателен, больше нуля)
  load, Нагрузка         расход, отбираемый в узле конца, нм3/ч (0)
  path_load, Путевая нагрузка
                         расход, отбираемый равномерно по длине участка, нм3/ч (0)
  material, Материал     steel, steel-vgp, pe-sdr11 или pe-sdr17.6 (--material)
  size, Размер           размер трубы по каталогу; пусто — подбирается программой
  allowance, Надбавка    надбавка на местные сопротивления, % (--allowance), или
                         для внутренних газопроводов низкого давления по СП:
                         to-riser (до стояка, 25 %), riser (стояк, 20 %), flat
                         (разводка: 450, 300, 120 или 50 % по длине до 12 м)
  rise, Подъем           превышение конца участка над началом, м (0)
  part, Часть сети       distribution (распределительный, по умолчанию) или service
                         (ввод и внутренний); распределительный не идет после ввода
  laying, Прокладка      underground (подземный, по умолчанию), aboveground
                         (надземный) или indoor (внутренний, только у ввода)

Параметры:
  --pressure low|medium-high
                     сеть низкого давления (по умолчанию) или среднего и высокого
  --allowable-loss X допустимые потери от источника до любого конца: даПа для сети
                     низкого давления (120, в распределительных газопроводах), МПа
                     для среднего и высокого (обязателен)
  --service-allowable-loss X
                     допустимые потери во вводах и внутренних газопроводах сети
                     низкого давления, даПа (60)
  --steel-condition new|service
                     стальные трубы новые (шероховатость 0.01 см, по умолчанию) или
                     бывшие в эксплуатации (0.1 см)
  --smallest-size [ЧАСТЬ:]МАТЕРИАЛ=РАЗМЕР
                     наименьший размер, который программа может подобрать, для
                     материала (ЧАСТЬ — distribution или service; без нее — для обеих);
                     повторяется; заданные заменяют умолчания (распределительные:
                     ПЭ 63, steel-vgp 25; вводы: ПЭ 32, steel-vgp 20); none — любой
                     размер каталога
  --source-pressure P
                     абсолютное давление в источнике, МПа (обязателен для среднего
                     и высокого давления)
  --density ρ        плотность газа, кг/м3 (0.73)
  --viscosity ν      кинематическая вязкость газа, м2/с (14.3e-6)
  --path-factor k    доля путевой нагрузки в расчетном расходе участка (0.5)
  --material M       материал участков, для которых он не указан (steel)
  --allowance A      надбавка на местные сопротивления, % (10)
  --catalogue ФАЙЛ   свой каталог труб вместо встроенного (столбцы как у
                     «gasline-cli catalogue»)
  --source УЗЕЛ      узел-источник; без параметра — единственный узел, который не
                     питается ни одним участком
  --consumers ФАЙЛ   таблица потребителей CSV (читается как таблица участков), по строке
                     на потребителя; столбцы:
                       node, Узел        узел, где отбирается газ (обязателен)
                       kind, Вид         dwellings (квартиры), hourly (часовой расход)
                                         или annual (годовой расход) (обязателен)
                       name, Название    название потребителя
                       count, Количество квартиры: число квартир; annual: число жителей
                                         (с нормой)
                       set, Набор        квартиры: набор приборов — столбец таблицы
                                         коэффициентов одновременности; annual:
                                         households или вид из таблицы часового максимума
                       flow, Расход      квартиры: номинальный расход набора одной
                                         квартиры, нм3/ч (пусто — из таблицы); hourly:
                                         расход потребителя, нм3/ч
                       annual, Годовой расход
                                         м3/год (пусто — количество × норма)
                       norm, Норма       м3 на человека в год
  --simultaneity ФАЙЛ
                     таблица коэффициентов одновременности CSV (нужна квартирам):
                     flats,<набор>,…; строки caption и nominal_flow необязательны
  --hourly-maximum ФАЙЛ
                     таблица коэффициентов часового максимума CSV (нужна годовым
                     потребителям): kind,caption,residents,hours
  --simultaneity-on-distribution
                     распределительные участки тоже считаются по коэффициентам
                     одновременности (без параметра — только вводы и внутренние)
  --supplied-residents N
                     число жителей, снабжаемых газом, для коэффициента часового
                     максимума households (без параметра — сумма жителей годовых
                     потребителей households)
  --format csv|json  формат результата (csv)
  --output ФАЙЛ      записать результат в файл целиком (при ошибке прежний остается)
  --save ПРОЕКТ      записать входные данные и параметры как файл проекта .gasline
                     (после результата); ни --output, ни --save не пишут в файл входа,
                     в каталог и друг в друга
  -h, --help         эта справка

Параметры, заданные в командной строке, заменяют параметры проекта; потребители и таблицы
коэффициентов из файлов параметров заменяют потребителей и таблицы проекта и сохраняются
в проект вместе с ним (--save). Программа не содержит своих таблиц коэффициентов.

Выход: по строке на участок в порядке входа — столбцы входа, затем allowance_percent,
design_length,
transit_flow, design_flow, chosen_size (принятый размер), internal_diameter, velocity,
velocity_limit, reynolds, regime, friction_factor, drop, head, specific_loss, end_pressure,
end_loss, budget_used_percent, status, error. status: ok, «нет размера», «потери сверх
допустимых» или «скорость сверх предельной» (скорость ограничена только у надземных и
внутренних участков). JSON — объект {"settings", "sections", "ends", "consumers"}: у
участков еще simultaneous (true — расчетный расход с квартирами по коэффициентам
одновременности), у потребителей node, kind, name, hourly_flow (нм3/ч) и coefficient
(одновременности или часового максимума).

Код выхода: 0 — все концы в пределах допустимых потерь и все скорости в пределах;
1 — рассчитано, но не все участки ok; 2 — вход не сеть-дерево, не читается, или ошибка
в параметрах (причина — в стандартном потоке ошибок).
)";

struct NetworkOptions {
    std::optional<NetworkPressure> pressure;
    std::optional<double> allowableLoss;
    std::optional<double> sourcePressure;
    std::optional<double> density;
    std::optional<double> viscosity;
    std::optional<double> pathFactor;
    std::optional<std::string> material;
    std::optional<double> allowance;
    std::optional<std::string> source;
    std::optional<double> serviceAllowableLoss;
    std::optional<SteelCondition> steelCondition;
    std::optional<std::vector<SmallestSize>> smallestSizes;
    std::string catalogue;
    std::string consumers;
    std::string simultaneity;
    std::string hourlyMaximum;
    bool simultaneityOnDistribution = false;
    std::optional<double> suppliedResidents;
    tables::Format format = tables::Format::Csv;
    std::string output;
    std::string save;
    std::string input;
    bool help = false;
};

// Adds what one --smallest-size gives to `sizes`: "none", or "[PART:]MATERIAL=SIZE" for one
// part or both; the fault, or empty.
std::string addSmallestSize(std::string_view value, std::optional<std::vector<SmallestSize>>& sizes) {
    if (!sizes) {
        sizes.emplace();
    }
    if (value == "none") {
        return {};
    }
    const auto bad = [value] {
        return "--smallest-size: ожидается none или [distribution:|service:]МАТЕРИАЛ=РАЗМЕР, а не " +
               tables::quotedCell(value);
    };
    const auto equals = value.find('=');
    if (equals == std::string_view::npos || equals + 1 == value.size()) {
        return bad();
    }
    std::string_view material = value.substr(0, equals);
    const std::string size(value.substr(equals + 1));
    std::vector<SectionPart> parts{SectionPart::Distribution, SectionPart::Service};
    if (const auto colon = material.find(':'); colon != std::string_view::npos) {
        const std::optional<SectionPart> part = valueNamed(kSectionParts, material.substr(0, colon));
        if (!part) {
            return bad();
        }
        parts = {*part};
        material = material.substr(colon + 1);
    }
    if (material.empty()) {
        return bad();
    }
    for (const SectionPart part : parts) {
        std::erase_if(*sizes,
                      [&](const SmallestSize& s) { return s.part == part && s.material == material; });
        sizes->push_back({std::string(material), part, size});
    }
    return {};
}

// The options, or why they are not right.
std::variant<NetworkOptions, std::string> parseOptions(const std::vector<std::string>& arguments) {
    NetworkOptions options;
    bool inputGiven = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument == "-" || argument.empty() || argument[0] != '-') {
            if (inputGiven) {
                return "лишний аргумент " + tables::quotedCell(argument) + ": вход уже указан";
            }
            options.input = argument;
            inputGiven = true;
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "-h" || argument == "--help") {
            options.help = true;
            continue;
        }
        if (argument == "--simultaneity-on-distribution") {
            options.simultaneityOnDistribution = true;
            continue;
        }
        const auto equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        std::string value;
        if (equals != std::string::npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            return "у " + tables::shownText(name) + " нет значения";
        }
        const auto number = [&](std::optional<double>& target) -> std::string {
            target = tables::readNearestNumber(value);
            return target ? std::string() : name + ": не число " + tables::quotedCell(value);
        };
        std::string fault;
        if (name == "--pressure") {
            options.pressure = pressureClassNamed(value);
            if (!options.pressure) {
                fault = "--pressure: ожидается low или medium-high, а не " + tables::quotedCell(value);
            }
        } else if (name == "--allowable-loss") {
            fault = number(options.allowableLoss);
        } else if (name == "--source-pressure") {
            fault = number(options.sourcePressure);
        } else if (name == "--density") {
            fault = number(options.density);
        } else if (name == "--viscosity") {
            fault = number(options.viscosity);
        } else if (name == "--path-factor") {
            fault = number(options.pathFactor);
        } else if (name == "--allowance") {
            fault = number(options.allowance);
        } else if (name == "--service-allowable-loss") {
            fault = number(options.serviceAllowableLoss);
        } else if (name == "--steel-condition") {
            options.steelCondition = valueKeyed(kSteelConditions, value);
            if (!options.steelCondition) {
                fault = "--steel-condition: ожидается new или service, а не " + tables::quotedCell(value);
            }
        } else if (name == "--smallest-size") {
            fault = addSmallestSize(value, options.smallestSizes);
        } else if (name == "--material") {
            options.material = value;
        } else if (name == "--source") {
            options.source = value;
        } else if (name == "--supplied-residents") {
            fault = number(options.suppliedResidents);
        } else if (name == "--catalogue") {
            options.catalogue = value;
        } else if (name == "--consumers") {
            options.consumers = value;
        } else if (name == "--simultaneity") {
            options.simultaneity = value;
        } else if (name == "--hourly-maximum") {
            options.hourlyMaximum = value;
        } else if (name == "--output") {
            options.output = value;
        } else if (name == "--save") {
            options.save = value;
        } else if (name == "--format") {
            if (value == "csv") {
                options.format = tables::Format::Csv;
            } else if (value == "json") {
                options.format = tables::Format::Json;
            } else {
                fault = "--format: ожидается csv или json, а не " + tables::quotedCell(value);
            }
        } else {
            fault = "неизвестный параметр " + tables::quotedCell(name);
        }
        if (!fault.empty()) {
            return fault;
        }
    }
    return options;
}

void applyOptions(const NetworkOptions& options, NetworkSettings& settings) {
    if (options.pressure) {
        settings.pressureClass = *options.pressure;
    }
    if (options.allowableLoss) {
        settings.allowableLoss = options.allowableLoss;
    }
    if (options.sourcePressure) {
        settings.sourcePressure = options.sourcePressure;
    }
    settings.density = options.density.value_or(settings.density);
    settings.viscosity = options.viscosity.value_or(settings.viscosity);
    settings.pathFactor = options.pathFactor.value_or(settings.pathFactor);
    settings.allowance = options.allowance.value_or(settings.allowance);
    settings.material = options.material.value_or(settings.material);
    settings.source = options.source.value_or(settings.source);
    if (options.serviceAllowableLoss) {
        settings.serviceAllowableLoss = options.serviceAllowableLoss;
    }
    settings.steelCondition = options.steelCondition.value_or(settings.steelCondition);
    if (options.smallestSizes) {
        settings.smallestSizes = options.smallestSizes;
    }
    settings.simultaneityOnDistribution =
        settings.simultaneityOnDistribution || options.simultaneityOnDistribution;
    if (options.suppliedResidents) {
        settings.suppliedResidents = options.suppliedResidents;
    }
}

// Reads a text in memory as a stream, without the copy an istringstream makes.
class TextBuffer : public std::streambuf {
public:
    explicit TextBuffer(std::string& text) { setg(text.data(), text.data(), text.data() + text.size()); }
};

class NetworkRun {
public:
    NetworkRun(const NetworkOptions& options, tables::CommandEnvironment& environment)
        : options_(options), environment_(environment) {}

    int run() {
        if (const Checked<Done> apart = filesApart(); !apart.ok()) {
            return fail(faultText(apart.faults()));
        }
        // The input's text lives only while it is read: the sections hold what is needed.
        if (std::optional<std::string> text = readInput(); !text || !readNetwork(*text)) {
            return tables::kUsageError;
        }
        if (!readCatalogueOption() || !readConsumersOption() || !readTableOptions()) {
            return tables::kUsageError;
        }
        applyOptions(options_, project_.settings);
        // A project is saved with the nodes its sections name, and only those.
        project_.nodes = nodesOf(project_.sections);
        document_.reset(std::move(project_));
        document_.setConsumersSource(consumersSource_);
        if (const Checked<Done> computed = document_.calculate(); !computed.ok()) {
            for (const Fault& fault : computed.faults()) {
                fail(fault.text());
            }
            return tables::kUsageError;
        }
        const NetworkResult& result = *document_.result();
        const Project& project = document_.project();
        // The project's file is made ready before the result goes out, so that what stops it
        // (no such folder, no permission) stops the run before any output; it takes its name
        // only once the result is out, so that a failed run leaves no project behind.
        std::optional<FileReplacement> projectFile;
        if (!options_.save.empty()) {
            projectFile.emplace(pathFromUtf8(options_.save));
            if (const std::error_code error = projectFile->open()) {
                return failToSave(error);
            }
        }
        if (!write(result, project)) {
            return tables::kUsageError;
        }
        if (projectFile) {
            projectFile->stream() << projectText(project);
            if (const std::error_code error = projectFile->commit()) {
                return failToSave(error);
            }
        }
        if (environment_.standardErrorIsTerminal) {
            environment_.standardError << tables::shownText(endsSummary(result, project.settings)) << '\n';
        }
        return result.allOk() ? tables::kEveryRowComputed : tables::kSomeRowFailed;
    }

private:
    // Every message goes out escaped: most of them name sections, nodes and files from the
    // input, and a control character there must not reach the terminal.
    int fail(std::string_view message) {
        environment_.standardError << kProgram << tables::shownText(message) << '\n';
        return tables::kUsageError;
    }

    int failToSave(std::error_code error) {
        return fail(options_.save + ": не удалось сохранить проект: " + saveFailureReason(error));
    }

    bool fromStandardInput() const { return options_.input.empty() || options_.input == "-"; }

    // Whether the files the run would write are files of their own, not one the run reads or
    // another one it writes. Asked before anything is read or written.
    Checked<Done> filesApart() const {
        std::vector<tables::CommandFile> read{
            fromStandardInput()
                ? tables::CommandFile{"-", tables::kInputFile, environment_.standardInputFile, {}}
                : tables::commandFile(options_.input, tables::kInputFile)};
        for (const auto& [path, what] :
             {std::pair{&options_.catalogue, "файл каталога (--catalogue)"},
              std::pair{&options_.consumers, "таблица потребителей (--consumers)"},
              std::pair{&options_.simultaneity, "таблица коэффициентов одновременности (--simultaneity)"},
              std::pair{&options_.hourlyMaximum,
                        "таблица коэффициентов часового максимума (--hourly-maximum)"}}) {
            if (!path->empty()) {
                read.push_back(tables::commandFile(*path, what));
            }
        }
        std::vector<tables::CommandFile> written;
        if (!options_.output.empty()) {
            written.push_back(tables::commandFile(options_.output, "файл результата (--output)"));
        }
        if (!options_.save.empty()) {
            written.push_back(tables::commandFile(options_.save, "файл проекта (--save)"));
        }
        return tables::filesApart(read, written);
    }

    // The text read whole, or nothing with the reason told; `what` names the file or stream
    // and the option it came by, `kind` what it was opened as.
    std::optional<std::string> wholeText(std::variant<std::string, WholeTextFault> text,
                                         const std::string& what) {
        if (auto* bytes = std::get_if<std::string>(&text)) {
            return std::move(*bytes);
        }
        fail(what + ": " + wholeTextFaultText(std::get<WholeTextFault>(text), "файл"));
        return std::nullopt;
    }

    std::optional<std::string> readInput() {
        if (fromStandardInput()) {
            return wholeText(boundedText(environment_.standardInput), "вход");
        }
        const std::filesystem::path path = pathFromUtf8(options_.input);
        std::error_code error;
        if (std::filesystem::is_directory(path, error)) {
            fail(options_.input + ": это папка, а не таблица или проект");
            return std::nullopt;
        }
        return wholeText(boundedFileText(options_.input), options_.input);
    }

    bool readNetwork(std::string& text) {
        if (looksLikeProject(text)) {
            auto project = readProject(text);
            if (!project.ok()) {
                fail(faultText(project.faults()));
                return false;
            }
            project_ = std::move(project).value();
            input_ = inputTableOf(project_.sections);
            return true;
        }
        TextBuffer buffer(text);
        std::istream in(&buffer);
        auto table = readSectionTable(in);
        if (!table.ok()) {
            for (const Fault& fault : table.faults()) {
                fail(fault.text());
            }
            return false;
        }
        ReadTable& read = table.value();
        project_.sections = std::move(read.sections);
        input_ = std::move(read.input);
        return true;
    }

    // The catalogue given on the command line is used in place of the project's own.
    bool readCatalogueOption() {
        if (options_.catalogue.empty()) {
            return true;
        }
        auto own = readOwnCatalogue(options_.catalogue);
        if (!own.ok()) {
            fail("--catalogue: " + faultText(own.faults()));
            return false;
        }
        project_.catalogue = std::move(own).value();
        return true;
    }

    // The consumers given on the command line are used in place of the project's.
    bool readConsumersOption() {
        if (options_.consumers.empty()) {
            return true;
        }
        auto text = wholeText(boundedFileText(options_.consumers), "--consumers: " + options_.consumers);
        if (!text) {
            return false;
        }
        TextBuffer buffer(*text);
        std::istream in(&buffer);
        auto consumers = readConsumerTable(in);
        if (!consumers.ok()) {
            fail("--consumers: " + faultWithin(options_.consumers, consumers.faults()).text());
            return false;
        }
        project_.consumers = std::move(consumers).value();
        consumersSource_ = options_.consumers;
        return true;
    }

    // The tables of coefficients given on the command line are used in place of the project's.
    bool readTableOptions() {
        using Read = Checked<OwnTable> (*)(const std::string&);
        const std::tuple<std::string_view, const std::string*, Read, std::optional<OwnTable>*> tables[] = {
            {"--simultaneity", &options_.simultaneity, &readOwnSimultaneityTable, &project_.simultaneity},
            {"--hourly-maximum", &options_.hourlyMaximum, &readOwnHourlyMaximumTable,
             &project_.hourlyMaximum}};
        for (const auto& [option, path, read, table] : tables) {
            if (path->empty()) {
                continue;
            }
            auto own = read(*path);
            if (!own.ok()) {
                fail(std::string(option) + ": " + faultText(own.faults()));
                return false;
            }
            *table = std::move(own).value();
        }
        return true;
    }

    bool write(const NetworkResult& result, const Project& project) {
        std::optional<FileReplacement> outputFile;
        if (!options_.output.empty()) {
            const Checked<Done> opened =
                tables::openOutputFile(outputFile, options_.output,
                                       fromStandardInput() ? environment_.standardInputFile
                                                           : fileIdentity(pathFromUtf8(options_.input)));
            if (!opened.ok()) {
                fail(faultText(opened.faults()));
                return false;
            }
        }
        std::ostream& out = outputFile ? outputFile->stream() : environment_.standardOutput;
        const OutputContext context{project.settings, document_.catalogueName("built-in"), project.consumers};
        writeNetwork(out, options_.format, input_, result, context);
        if (outputFile) {
            if (const std::error_code error = outputFile->commit()) {
                fail(options_.output + ": не удалось записать результат: " + saveFailureReason(error));
                return false;
            }
        } else if (!out.flush()) {
            fail("не удалось записать результат");
            return false;
        }
        return true;
    }

    const NetworkOptions& options_;
    tables::CommandEnvironment& environment_;
    Project project_;             // as read, until the document takes it
    std::string consumersSource_; // the --consumers file, when one was given
    InputTable input_;
    NetworkDocument document_;
};

} // namespace

int runNetworkCommand(const std::vector<std::string>& arguments, tables::CommandEnvironment& environment) {
    auto parsed = parseOptions(arguments);
    if (const auto* fault = std::get_if<std::string>(&parsed)) {
        environment.standardError << kProgram << tables::shownText(*fault)
                                  << "\nСправка: gasline-cli network --help\n";
        return tables::kUsageError;
    }
    const NetworkOptions& options = std::get<NetworkOptions>(parsed);
    if (options.help) {
        environment.standardOutput << kHelp;
        return tables::kEveryRowComputed;
    }
    return NetworkRun(options, environment).run();
}

} // namespace gasline::network
