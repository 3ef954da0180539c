#include "dialogs/dialog_layout.h"

#include "controls/gui_button.h"
#include "core/gui_dialog.h"
#include "core/palette.h"
#include "engine/translation.h"
#include "engine/vez_iravav.h"

OkCancelButtons addOkCancelButtons(GuiDialog& dialog, const std::string& okLabel, int margin)
{
    const int top = dialog.height - margin - dialogButtonHeight;
    const int cancelX = dialog.width - margin - dialogButtonWidth;
    const int okX = cancelX - dialogSpacing - dialogButtonWidth;
    auto* ok = dialog.addChild(new GuiButton(nullptr, okButtonId, okX, top, dialogButtonWidth, dialogButtonHeight,
                                             palette::face, okLabel, defaultFont, 0));
    auto* cancel = dialog.addChild(new GuiButton(nullptr, cancelButtonId, cancelX, top, dialogButtonWidth,
                                                 dialogButtonHeight, palette::face, tr("Cancel"), defaultFont, 0));
    ok->name = "ok";
    cancel->name = "cancel";
    return {ok, cancel};
}
