#pragma once

#include "game/menus/DefaultMenu.h"

class Text;

namespace LicensesUtil {

inline constexpr std::string_view LicensesFileName = "BL_LICENSES.txt";
inline constexpr std::string_view LicensesReferenceFileName = "BL_LICENSES_REF";

/// Empty, with an error, if the build has none.
std::string BundleLicenses();

} // namespace LicensesUtil

/// The licences of the software and fonts that the game is made with.
class LicensesMenu : public DefaultMenu {
public:
    void MenuDidBecomeTopMenu() override;

    Ref<Text> licenseText;
};
