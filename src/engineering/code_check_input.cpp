#include "engineering/code_check_input.h"

#include "engineering/network_categories.h"
#include "formula/number_text.h"

namespace gasline {

CodeCheckInput checkInputOf(const DiameterReadings& readings, CheckedPage page, double diameter) {
    CodeCheckInput input;
    input.category = readings.category;
    input.material = readings.material;
    input.flow = datumToReal(readings.flow);
    input.density = datumToReal(readings.density);
    input.length = datumToReal(readings.length);
    input.allowableLoss = datumToReal(readings.allowableLoss);
    input.pressure = datumToReal(readings.pressure);
    input.page = page;
    input.pageDiameter = diameter;
    return input;
}

double allowableLossOf(const SectionInput& input) {
    const NetworkCategory* category = networkCategoryAt(input.category);
    return input.allowableLoss.value_or(textToReal(category != nullptr ? category->allowableLoss : "180"));
}

} // namespace gasline
