// Temporary shell of the page until its content is built.
#include "pages/diameter/diameter_page.h"

namespace gasline {
struct DiameterPage::Parts {};
DiameterPage::DiameterPage(Services&, QWidget* parent) : QWidget(parent), parts_(std::make_unique<Parts>()) {}
DiameterPage::~DiameterPage() = default;
} // namespace gasline
