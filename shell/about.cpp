/*
 * Shows the About box, a skinned form with a title, a version line and a description that its Ok
 * button closes. The captions are filled in from the system information when the form loads.
 * ShowAbout builds the form as a local object and runs it modally within that one call.
 */
#include "shell/about.h"

#include <string>

namespace hw {

namespace {

using ui::ControlSpec;
using ui::Kind;

// clang-format off
constexpr ui::FormSpec kAboutForm{"frmAbout", "About Hushwing", 380, 220, "bg_about"};
// The Ok label has the same rectangle as the cmdExit image, so its caption sits on the button
// picture.
constexpr ControlSpec kAboutLayout[] = {
    skin::kImgButtonUp,
    skin::kImgButtonDown,
    {Kind::Label, "labTitle", nullptr, {12, 5, 300, 18}, "Hushwing v1.0", "", "", ui::kBold | ui::kWhiteText},
    {Kind::Panel, "picIcon", nullptr, {22, 46, 48, 48}, "", "", "about_icon"},
    {Kind::Label, "lblTitle", nullptr, {88, 46, 276, 22}, "", "", "", ui::kHeading},
    {Kind::Label, "lblVersion", nullptr, {88, 72, 276, 16}},
    {Kind::Label, "Label1", nullptr, {88, 100, 276, 64}, "Hushwing keeps unwanted popup windows off your screen. Made by the Hushwing developers; free to use and to share.", "", "", ui::kMultiLine},
    {Kind::Image, "cmdExit", nullptr, {271, 186, 95, 22}, "up", "", "button_up"},
    {Kind::Label, "labcmdExit", nullptr, {271, 186, 95, 22}, "Ok", "", "", ui::kCenter},
};
// clang-format on

}  // namespace

frmAbout::frmAbout(ui::IUiHost& host, const ISystemInfo& system)
    : SkinnedForm(host, kAboutForm, kAboutLayout), system_(system) {
    // Clicking the button unloads the form as the program's own action rather than the user's.
    BindButton("cmdExit", [this] { Unload(ui::UnloadMode::ProgramCode); });
}

void frmAbout::Form_Load() {
    const std::string title = system_.ApplicationTitle();
    SetCaption("About " + title);
    // The version line and the heading are set here rather than in the layout because both come
    // from the system information.
    Get("lblVersion").SetCaption(VersionText(system_.Version()));
    Get("lblTitle").SetCaption(title);
}

// Joins the three numbers with dots: 1, 2 and 3 give "Version 1.2.3".
std::string VersionText(const VersionNumbers& version) {
    return "Version " + std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
           std::to_string(version.revision);
}

void ShowAbout(ui::IUiHost& host, const ISystemInfo& system) {
    frmAbout box(host, system);
    box.ShowModal();
}

}  // namespace hw
