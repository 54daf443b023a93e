#include "engineering/code_check_input.h"

#include "formula/number_text.h"

namespace gasline {

CodeCheckInput checkInputOf(const DiameterReadings& readings, CheckedPage page, double diameter) {
    return {
        .page = page,
        .category = readings.category,
        .material = readings.material,
        .flow = datumToReal(readings.flow),
        .density = datumToReal(readings.density),
        .length = datumToReal(readings.length),
        .allowableLoss = datumToReal(readings.allowableLoss),
        .pressure = datumToReal(readings.pressure),
        .pageDiameter = diameter,
    };
}

} // namespace gasline
