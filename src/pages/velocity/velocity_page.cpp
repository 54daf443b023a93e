// Temporary shell of the page until its content is built.
#include "pages/velocity/velocity_page.h"

namespace gasline {
struct VelocityPage::Parts {};
VelocityPage::VelocityPage(Services&, QWidget* parent) : QWidget(parent), parts_(std::make_unique<Parts>()) {}
VelocityPage::~VelocityPage() = default;
} // namespace gasline
