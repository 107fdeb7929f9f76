/*
 * Settles on a label at creation, and Copy sends the text it holds when called.
 */
#include "game/qa/CopyToClipboard.h"

#include "engine/input/Device.h"
#include "engine/ui/Label.h"

namespace game {

void CopyToClipboard::OnCreate() {
    if (!Text) Text = GetObject().Get<Label>();
}

void CopyToClipboard::Copy() const {
    device::SetClipboardText(Text->text);
}

}  // namespace game
