#include "network_files/network_table.h"

#include "engineering/figure_text.h"
#include "tables/message_text.h"
#include "tables/number_cells.h"

namespace gasline::network {

const SectionColumnRow& sectionColumn(SectionColumn column) {
    return kSectionColumns[static_cast<std::size_t>(column)];
}

Checked<Done> readPart(NetworkSection& section, std::string_view text) {
    return readWordsCell(section.part, kSectionParts, text);
}

std::string partOf(const NetworkSection& section) {
    return std::string(nameOf(kSectionParts, section.part).key);
}

Checked<Done> readLaying(NetworkSection& section, std::string_view text) {
    return readWordsCell(section.laying, kLayings, text);
}

std::string layingOf(const NetworkSection& section) {
    return std::string(nameOf(kLayings, section.laying).key);
}

Checked<Done> readAllowance(NetworkSection& section, std::string_view text) {
    const std::string_view cell = tables::trimmedCell(text);
    if (!cell.empty() && !tables::isNumberText(cell)) {
        const Checked<InternalAllowance> named = wordsValue(kInternalAllowances, cell);
        if (!named.ok()) {
            return Fault{.line = 0,
                         .message = "не число и не надбавка по СП " + tables::quotedCell(cell) +
                                    "; ожидается число (%) или to-riser, riser, flat"};
        }
        section.allowance.reset();
        section.internalAllowance = named.value();
        return Done{};
    }
    const Checked<std::optional<double>> number = numberCell(cell);
    if (!number.ok()) {
        return number.faults();
    }
    section.allowance = number.value();
    section.internalAllowance = InternalAllowance::None;
    return Done{};
}

std::string allowanceOf(const NetworkSection& section) {
    if (section.internalAllowance != InternalAllowance::None) {
        return std::string(nameOf(kInternalAllowances, section.internalAllowance).key);
    }
    return section.allowance ? plainText(*section.allowance) : std::string();
}

std::string sectionCell(const NetworkSection& section, SectionColumn column) {
    return columnCell(section, sectionColumn(column));
}

Checked<Done> setSectionCell(NetworkSection& section, SectionColumn column, std::string_view text) {
    return setColumnCell(section, sectionColumn(column), text);
}

Checked<ReadTable> readSectionTable(std::istream& in) {
    ReadTable table;
    std::vector<Fault> faults =
        readColumnTable(in, std::span<const SectionColumnRow>(kSectionColumns), table.sections, table.input);
    if (!faults.empty()) {
        return faults;
    }
    return table;
}

InputTable inputTableOf(const std::vector<NetworkSection>& sections) {
    return inputTableOf(std::span<const NetworkSection>(sections),
                        std::span<const SectionColumnRow>(kSectionColumns));
}

} // namespace gasline::network
