/*
 * Declares the main window's form spec and the span of control specs placed on it.
 */
#pragma once
#include <span>

#include "platform/ui.h"

namespace hw::layout {

extern const ui::FormSpec kMainWinForm;
extern const std::span<const ui::ControlSpec> kMainWinLayout;

}  // namespace hw::layout
