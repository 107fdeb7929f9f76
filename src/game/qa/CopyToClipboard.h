#pragma once

#include "services/Prelude.h"

namespace game {

/// Copies a label's text to the clipboard.
class CopyToClipboard : public Component {
public:
    Ref<Label> Text;  ///< Its own object's label, unless set.

    void Copy() const;

private:
    void OnCreate() override;
};

}  // namespace game
