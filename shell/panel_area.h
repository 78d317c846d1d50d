#pragma once
// What a panel needs of the main window's panel area and tab row when it shows itself or another
// panel.
namespace hw {

class IPanelArea {
  public:
    virtual ~IPanelArea() = default;
    // Hides the six panels.
    virtual void HideAllPanels() = 0;
    // Every tab button raised.
    virtual void RaisePanelButtons() = 0;
};

}  // namespace hw
