#include "batch/options.h"

#include "tables/message_text.h"

#include <optional>

namespace gasline::batch {
namespace {

constexpr std::string_view kHelp =
    R"(Использование: gasline-cli [--check [--sizes РАЗМЕРЫ]...] [--catalogue ФАЙЛ] [--format csv|json]
                   [--output ФАЙЛ] [ВХОД|-]
               gasline-cli catalogue [--catalogue ФАЙЛ] [МАТЕРИАЛ]
               gasline-cli network [ПАРАМЕТРЫ] [ВХОД|-]   (расчет сети: gasline-cli network --help)

Гидравлический расчет многих участков газопровода сразу: по строке таблицы на участок,
с теми же текстами результатов, что показывает страница «Гидравлический расчет».

Вход (файл или, если не указан или указан «-», стандартный ввод) — таблица CSV со строкой
заголовка; разделитель (запятая или точка с запятой), кодировка (UTF-8, UTF-8 с BOM или
Windows-1251) и десятичный знак (точка или запятая) определяются сами. Столбцы по имени
или по-русски, как на странице, в любом порядке; регистр букв не важен, единица измерения
в скобках или после запятой не учитывается («Расход, нм3/ч», «Длина (м)»):
  name, Наименование, Участок
                  название участка, переносится в результат
  category, Категория
                  категория сети: 0–3 (номер в списке страницы) или ее текст
  material, Материал
                  материал: steel или pe, «Сталь» или «Полиэтилен»
  flow, Расход    расход газа при нормальных условиях, нм3/ч (без столбца: 1144)
  density, Плотность
                  плотность газа, кг/м3 (0.72)
  length, Длина   длина газопровода, м (41)
  allowable_loss, Допустимые потери
                  допустимые потери давления (по категории: 180, 120, 60 даПа, 0.18 МПа)
  pressure, Давление
                  усредненное абсолютное давление, МПа (0.325)
  diameter, Диаметр
                  внутренний диаметр, мм (переносится в результат; с --check
                  проверка ведется на нем, а не на стандартном размере)
  allowance, Надбавка
                  надбавка на местные сопротивления в проверке, % (10)
Подходят и полные подписи: «Наименование участка», «Категория сети», «Материал
газопровода», «Расход газа», «Плотность газа», «Длина газопровода», «Длина участка»,
«Допустимые потери давления», «Давление газа», «Внутренний диаметр». Книга Excel или
OpenDocument (.xlsx, .ods, .xls) не читается: сохраните лист как CSV.

Выход: столбцы входа, затем design_diameter, standard_diameter, velocity,
velocity_over_limit, reynolds, reynolds_over_100000, friction_factor, pressure_drop,
specific_loss, error. С --check за ними следуют столбцы проверки по СП 42-101-2003
с обычными параметрами окна проверки, в его текстах: sp_internal_diameter,
sp_reynolds, sp_regime, sp_friction_factor, sp_pressure_drop, sp_loss_used_percent,
sp_velocity, sp_velocity_limit, sp_design_diameter, sp_smallest_passing_size (пусты, если
расчет страницы не выполнен или проверка невозможна; почему — в столбце error). CSV — в
UTF-8 с разделителем и десятичным знаком входа, текст, начинающийся с =, +, - или @ (не
число), — с апострофом впереди; JSON — массив объектов с теми же ключами. --output
записывает файл целиком рядом и затем ставит на место: при любой ошибке прежний файл
остается как был.

Параметры:
  --check            добавить столбцы проверки по СП 42-101-2003
  --sizes РАЗМЕРЫ    размеры проверки из каталога, а не из ряда страницы: steel
                     (ГОСТ 10704), steel-vgp (ГОСТ 3262), pe-sdr11, pe-sdr17.6 (ГОСТ Р
                     50838) или файл каталога; можно повторить (для стали и полиэтилена)
  --catalogue ФАЙЛ   свой каталог труб вместо встроенного
  --format csv|json  формат результата (по умолчанию csv)
  --output ФАЙЛ      записать результат в файл, а не на стандартный вывод
  --help, -h         эта справка

gasline-cli catalogue выводит каталог труб (одного МАТЕРИАЛА: steel, steel-vgp, pe-sdr11,
pe-sdr17.6) в CSV: material,size,outer_diameter,wall,internal_diameter,standard.

Код завершения: 0 — рассчитаны все строки; 1 — хотя бы одна строка не прочитана или не
рассчитана (причина в столбце error); 2 — ошибка в командной строке, нечитаемый файл или
неизвестный столбец в заголовке (сообщение в стандартном потоке ошибок).

Usage: gasline-cli [--check [--sizes SIZES]...] [--catalogue FILE] [--format csv|json]
                   [--output FILE] [INPUT|-]
       gasline-cli catalogue [--catalogue FILE] [MATERIAL]

Hydraulic calculation of many gas pipeline sections at once: one table row per section,
with exactly the result texts that the page "Гидравлический расчет" shows.

INPUT (a file, or standard input when it is left out or is "-") is a CSV table with a
header row; the separator (comma or semicolon), the encoding (UTF-8, UTF-8 with BOM or
Windows-1251) and the decimal mark (point or comma) are detected. Columns by name, in any
order, in any letter case, a unit in brackets or after a comma ignored: name or
Наименование, Участок (carried through); category or Категория (0-3, the index in the
page's list, or its text); material or Материал (steel or pe, "Сталь" or "Полиэтилен");
flow or Расход (nm3/h, default 1144); density or Плотность (kg/m3, 0.72); length or Длина
(m, 41); allowable_loss or Допустимые потери (by category: 180, 120, 60 daPa, 0.18 MPa);
pressure or Давление (average absolute, MPa, 0.325); diameter or Диаметр (internal, mm,
carried through; with --check, the check is made on it instead of the standard size);
allowance or Надбавка (for local resistances in the check, %, 10). The page's fuller
wordings listed above are accepted too. A workbook (.xlsx, .ods, .xls) is
refused: save the sheet as CSV.

Output: the input columns, then design_diameter, standard_diameter, velocity,
velocity_over_limit, reynolds, reynolds_over_100000, friction_factor, pressure_drop,
specific_loss, error. With --check, the check by the code of practice СП 42-101-2003
follows with the check window's usual settings, in that window's texts:
sp_internal_diameter, sp_reynolds, sp_regime, sp_friction_factor, sp_pressure_drop,
sp_loss_used_percent, sp_velocity, sp_velocity_limit, sp_design_diameter,
sp_smallest_passing_size (empty when the page's calculation failed or the check cannot be
made; the error column says why). CSV is UTF-8 with the input's separator and decimal
mark, a text starting with =, +, - or @ (not a number) with a single quote in front; JSON
is an array of objects with the same keys. --output writes the file whole beside its place
and then puts it there: on any failure the old file stays as it was.

Options:
  --check            add the columns of the check by СП 42-101-2003
  --sizes SIZES      the check's sizes from a catalogue instead of the page's series:
                     steel (ГОСТ 10704), steel-vgp (ГОСТ 3262), pe-sdr11, pe-sdr17.6
                     (ГОСТ Р 50838) or a catalogue file; may be repeated (steel and PE)
  --catalogue FILE   one's own catalogue of pipes instead of the built-in one
  --format csv|json  result format (default csv)
  --output FILE      write the result to FILE instead of standard output
  --help, -h         this help

Exit status: 0 every row computed; 1 some row could not be read or computed (the error
column says why); 2 a usage error, an unreadable file or an unknown column in the header
(with a message on standard error).

gasline-cli catalogue prints the catalogue in use (of one MATERIAL: steel, steel-vgp,
pe-sdr11, pe-sdr17.6) as CSV: material,size,outer_diameter,wall,internal_diameter,standard.
)";

// The value of an option given as "--name=value" or as "--name value".
std::optional<std::string> optionValue(const std::vector<std::string>& arguments, std::size_t& i,
                                       std::string_view name) {
    const std::string& argument = arguments[i];
    if (argument == name) {
        if (i + 1 == arguments.size()) {
            return std::nullopt;
        }
        return arguments[++i];
    }
    return argument.substr(name.size() + 1);
}

bool isOption(const std::string& argument, std::string_view name) {
    return argument == name ||
           (argument.starts_with(name) && argument.size() > name.size() && argument[name.size()] == '=');
}

} // namespace

std::string_view helpText() {
    return kHelp;
}

namespace {

ParsedArguments parseCatalogueArguments(const std::vector<std::string>& arguments) {
    CatalogueRequest request;
    bool materialGiven = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            return HelpRequest{};
        }
        if (isOption(argument, "--catalogue")) {
            const auto value = optionValue(arguments, i, "--catalogue");
            if (!value || value->empty()) {
                return UsageError{"--catalogue: не указан файл"};
            }
            request.catalogue = *value;
        } else if (argument.size() > 1 && argument.starts_with('-')) {
            return UsageError{"неизвестный параметр " + tables::shownText(argument)};
        } else if (materialGiven) {
            return UsageError{"лишний аргумент " + tables::shownText(argument) + " (материал — один)"};
        } else {
            request.material = argument;
            materialGiven = true;
        }
    }
    return request;
}

} // namespace

ParsedArguments parseArguments(const std::vector<std::string>& arguments) {
    if (!arguments.empty() && arguments.front() == kCatalogueCommand) {
        return parseCatalogueArguments(arguments);
    }
    Options options;
    bool inputGiven = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!optionsEnded && (argument == "--help" || argument == "-h")) {
            return HelpRequest{};
        }
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument == "--check") {
            options.check = true;
        } else if (!optionsEnded && isOption(argument, "--format")) {
            const auto value = optionValue(arguments, i, "--format");
            if (value == "csv") {
                options.format = tables::Format::Csv;
            } else if (value == "json") {
                options.format = tables::Format::Json;
            } else {
                return UsageError{"--format: ожидается csv или json"};
            }
        } else if (!optionsEnded && isOption(argument, "--sizes")) {
            const auto value = optionValue(arguments, i, "--sizes");
            if (!value || value->empty()) {
                return UsageError{"--sizes: не указаны размеры"};
            }
            options.sizes.push_back(*value);
        } else if (!optionsEnded && isOption(argument, "--catalogue")) {
            const auto value = optionValue(arguments, i, "--catalogue");
            if (!value || value->empty()) {
                return UsageError{"--catalogue: не указан файл"};
            }
            options.catalogue = *value;
        } else if (!optionsEnded && isOption(argument, "--output")) {
            const auto value = optionValue(arguments, i, "--output");
            if (!value || value->empty()) {
                return UsageError{"--output: не указан файл"};
            }
            options.output = *value;
        } else if (!optionsEnded && argument.size() > 1 && argument.starts_with('-')) {
            return UsageError{"неизвестный параметр " + tables::shownText(argument)};
        } else if (inputGiven) {
            return UsageError{"лишний аргумент " + tables::shownText(argument) + " (вход — одна таблица)"};
        } else {
            options.input = argument;
            inputGiven = true;
        }
    }
    if (!options.sizes.empty() && !options.check) {
        return UsageError{"--sizes: только вместе с --check"};
    }
    return options;
}

} // namespace gasline::batch
