/*
 * Builds the preset bar's controls on the editor's frame from the kPresetBarControls table, sends
 * their value changes to the effect's preset operations, and mirrors program names back into the
 * name field and the program menu. openPresetBar makes one control per table entry, keeps it in
 * barControls at that entry's index, and then registers the editor as the effect's preset view.
 * closePresetBar withdraws that registration and clears the pointers, so later show calls find
 * null pointers and do nothing. valueChanged turns a control's tag into an offset from bar.baseTag
 * and dispatches on it, and the file actions run a modal dialog through a selector held for that
 * one call.
 */
#include "editor/CPresetSystemEditor.h"

#include "editor/controls/CPSKickButton.h"
#include "editor/controls/CPSRockerSwitch.h"
#include "editor/controls/CSaveLoadButton.h"
#include "gui/core/CBitmap.h"
#include "gui/core/CFrame.h"
#include "gui/core/CNewFileSelector.h"
#include "gui/core/COptionMenu.h"
#include "gui/core/CTextEdit.h"
#include "presets/CPresetSystemEffect.h"

#include <cmath>
#include <string>

namespace jrq {

namespace {

using namespace layout;

// Text and frame colour of the program name field.
constexpr CColor kNameText{36, 36, 32, 255};
// Background colour of the program name field.
constexpr CColor kNameBack{209, 227, 238, 255};

// Dialog titles and file filter for one kind of file; loadFile and saveFile pick the bank or
// preset set by their bank flag.
struct FileKind {
    const char* loadTitle;
    const char* reversedLoadTitle;
    const char* saveTitle;
    const char* description;
    const char* extension;
};
constexpr FileKind kPresetFiles{"Load preset", "Load preset (endian-reversed)", "Save preset",
                                "JRQ Preset", "jrq"};
constexpr FileKind kBankFiles{"Load bank", "Load bank (endian-reversed)", "Save bank", "JRQ Bank",
                              "jrb"};

// A file selector for the length of one dialog.
struct SelectorRef {
    // Null when create fails; every dialog method checks this before using it.
    CNewFileSelector* selector;
    SelectorRef(CFrame* frame, CNewFileSelector::Style style)
        : selector(CNewFileSelector::create(frame, style))
    {
    }
    // Releases the selector when the dialog's scope ends, including on each early return.
    ~SelectorRef()
    {
        if (selector)
            selector->forget();
    }
    // A copy would call forget on the same selector a second time.
    SelectorRef(const SelectorRef&) = delete;
    SelectorRef& operator=(const SelectorRef&) = delete;
};

// The one path a dialog gave, or empty when it was cancelled or gave several.
std::string chosenPath(CNewFileSelector& selector)
{
    // A cancelled dialog (runModal false) or any count other than one yields an empty string,
    // which the callers treat as nothing to do.
    if (!selector.runModal() || selector.getNumSelectedFiles() != 1)
        return {};
    const char* path = selector.getSelectedFile(0);
    // A null path becomes an empty string as well, because building a std::string from a null
    // pointer is undefined.
    return path ? path : "";
}

} // namespace

// The one effect pointer serves both as the base editor's effect and as the preset system; the bar
// spec is copied into the bar member.
CPresetSystemEditor::CPresetSystemEditor(CPresetSystemEffect* owner,
                                         const layout::PresetBarSpec& barSpec)
    : AEffGUIEditor(owner), presetSystem(owner), bar(barSpec)
{
}

// The effect's base deletes the editor after the effect's own levels are gone, so the
// destructor leaves the effect alone; closing the bar has already withdrawn the view.
CPresetSystemEditor::~CPresetSystemEditor() = default;

// The preset view is registered only after every control exists, so the effect's name and menu
// updates find nameField and programMenu already set.
bool CPresetSystemEditor::openPresetBar()
{
    if (!frame || !presetSystem)
        return false;
    // The frame's background is handed to the name field and the menu, which draw the matching
    // part of it behind themselves through their back offsets.
    CBitmap* frameBackground = frame->getBackground();
    for (const PresetControlSpec& layoutEntry : kPresetBarControls)
        addBarControl(layoutEntry, frameBackground);
    presetSystem->setPresetView(this);
    barOpen = true;
    return true;
}

// The effect's view is cleared only while it is still this editor, so a close never unregisters a
// different editor that registered later.
void CPresetSystemEditor::closePresetBar()
{
    if (barOpen && presetSystem->presetView() == this)
        presetSystem->setPresetView(nullptr);
    barOpen = false;
    // Only the pointers are dropped here; the frame owns the views themselves.
    barControls.fill(nullptr);
    nameField = nullptr;
    programMenu = nullptr;
}

void CPresetSystemEditor::addBarControl(const PresetControlSpec& layoutEntry,
                                        CBitmap* frameBackground)
{
    // Horizontal edges come from the row unchanged, while vertical ones are shifted by bar.top: a
    // row top of 4 with bar.top 300 gives 304.
    const CRect place(layoutEntry.row.left, bar.top + layoutEntry.row.top, layoutEntry.row.right,
                      bar.top + layoutEntry.row.bottom);
    // An entry with kNoBitmap gets no bitmap; any other entry loads one at the frame's scale.
    CBitmap* bitmap = layoutEntry.bitmap != kNoBitmap ? new CBitmap(layoutEntry.bitmap, frame->getScale()) : nullptr;
    CControl* control = makeBarControl(layoutEntry, place, bitmap, frameBackground);
    // The reference taken by new is released once the control has been made with the bitmap.
    if (bitmap)
        bitmap->forget();
    frame->addView(control);
    // The pointer difference gives the entry's position in the table, which is its slot in
    // barControls; this holds only because openPresetBar passes entries straight out of
    // kPresetBarControls, and getBarControl relies on the same indexing.
    barControls[static_cast<size_t>(&layoutEntry - kPresetBarControls.data())] = control;
}

CControl* CPresetSystemEditor::makeBarControl(const PresetControlSpec& layoutEntry,
                                              const CRect& place, CBitmap* bitmap,
                                              CBitmap* frameBackground)
{
    // The tag is the bar's base plus the entry's offset (base 100, offset 3 gives 103);
    // isPresetTag and valueChanged subtract the base again. The frame height is the bitmap height
    // split into frames, so a 120-pixel bitmap with 4 frames gives 30.
    const int32_t tag = bar.baseTag + layoutEntry.tagOffset;
    // Frame heights come from the bitmaps as loaded; a bitmap that did not load draws
    // nothing, and its control is made all the same.
    const double frameHeight = bitmap ? bitmap->getHeight() / layoutEntry.frames : 0.0;
    switch (layoutEntry.kind) {
    case PresetControlKind::CTextEdit: {
        // The field is centred vertically on its row and is the font size plus 4 pixels high: a
        // row from 300 to 320 with a font size of 12 gives 302 to 318.
        const double centre = (place.top + place.bottom) / 2.0;
        const double half = kNameFieldFontSize / 2.0 + 2.0;
        const CRect fieldRect(place.left, centre - half, place.right, centre + half);
        // The field starts out showing the name of the current program.
        const auto name = presetSystem->programBank().name(presetSystem->getCurrentProgramIndex());
        auto* field = new CTextEdit(fieldRect, this, tag, name.data(), frameBackground, 0);
        // The back offset equals the field's own position, so the background it draws is the part
        // of the frame's background it covers.
        field->setBackOffset(CPoint(fieldRect.left, fieldRect.top));
        field->setFont(kNormalFontSmall);
        field->setFontColor(kNameText);
        field->setFrameColor(kNameText);
        field->setBackColor(kNameBack);
        field->setHoriAlign(kCenterText);
        // Kept for renameFromField and showProgramName.
        nameField = field;
        return field;
    }
    case PresetControlKind::COptionMenu: {
        auto* menu = new COptionMenu(place, this, tag, frameBackground, nullptr,
                                     kPopupStyle | kCheckStyle | kNoTextStyle | kNoDrawStyle);
        menu->setBackOffset(CPoint(place.left, place.top));
        const ProgramBank& bank = presetSystem->programBank();
        // There is one entry per program in bank order, so a menu index is a program index;
        // kMenuTag selection and setProgramMenuEntry both depend on this.
        for (int32_t index = 0; index < bank.numPrograms(); ++index)
            menu->addEntry(bank.name(index).data());
        menu->setNbItemsPerColumn(bar.entriesPerColumn);
        menu->setCurrent(presetSystem->getCurrentProgramIndex());
        programMenu = menu;
        return menu;
    }
    case PresetControlKind::CPSRockerSwitch:
        // The switch and the two buttons share the same frame height; only the kick button also
        // takes the entry's doubleClickOnly flag.
        return new CPSRockerSwitch(place, this, tag, frameHeight, bitmap, CPoint(), kHorizontal);
    case PresetControlKind::CSaveLoadButton:
        return new CSaveLoadButton(place, this, tag, frameHeight, bitmap, CPoint());
    case PresetControlKind::CPSKickButton:
        return new CPSKickButton(place, this, tag, frameHeight, bitmap, CPoint(),
                                 layoutEntry.doubleClickOnly);
    }
    return nullptr;
}

// A linear search of the table by offset, using the same indexing as barControls. It returns null
// for an unknown offset and before the bar is opened; where offsets repeat, the first match wins.
CControl* CPresetSystemEditor::getBarControl(int32_t tagOffset) const
{
    for (size_t i = 0; i < kPresetBarControls.size(); ++i) {
        if (kPresetBarControls[i].tagOffset == tagOffset)
            return barControls[i];
    }
    return nullptr;
}

bool CPresetSystemEditor::isPresetTag(int32_t tag) const
{
    // Accepts any offset in the closed range from kRenameTag to kRecallMemoBTag; an offset in that
    // range with no case in valueChanged reaches the default branch and does nothing.
    const int32_t offset = tag - bar.baseTag;
    return offset >= kRenameTag && offset <= kRecallMemoBTag;
}

void CPresetSystemEditor::valueChanged(CControl* control)
{
    // Also returns early when the effect or the control is missing.
    if (!presetSystem || !control || !isPresetTag(control->getTag()))
        return;
    PresetOperations& operations = presetSystem->presetOperations();
    const float value = control->getValue();
    switch (control->getTag() - bar.baseTag) {
    case kRenameTag:
        renameFromField();
        break;
    case kStepTag:
        operations.stepProgram(value);
        break;
    case kLoadBankTag:
        // A value of exactly 0.5 asks for the endian-reversed load and any other value for a
        // normal one; the exact comparison works because 0.5 is exact in binary.
        loadFile(true, value == 0.5f);
        break;
    case kSaveBankTag:
        saveFile(true);
        break;
    case kLoadPresetTag:
        loadFile(false, value == 0.5f);
        break;
    case kSavePresetTag:
        saveFile(false);
        break;
    case kMenuTag:
        // The menu reports the entry index as a float; adding 0.5 before truncating rounds it, so
        // 2.9999 selects program 3.
        operations.selectProgram(static_cast<int32_t>(value + 0.5f));
        break;
    case kDefaultBankTag:
        defaultAction(true, value);
        break;
    case kDefaultPresetTag:
        defaultAction(false, value);
        break;
    case kStoreMemoATag:
        operations.storeMemoA();
        break;
    case kStoreMemoBTag:
        operations.storeMemoB();
        break;
    case kRecallMemoATag:
        operations.recallMemoA();
        break;
    case kRecallMemoBTag:
        operations.recallMemoB();
        break;
    default:
        break;
    }
}

void CPresetSystemEditor::renameFromField()
{
    if (!nameField)
        return;
    // The typed text is cut to kProgramNameLength (24) characters before the rename.
    const std::string name = std::string(nameField->getText()).substr(0, kProgramNameLength);
    presetSystem->presetOperations().renameCurrentProgram(name.c_str());
}

// The 0.75 threshold lies between the two values the buttons send, so 0.5 clears and 1.0 stores
// without comparing floats for equality.
void CPresetSystemEditor::defaultAction(bool bank, float value)
{
    PresetOperations& operations = presetSystem->presetOperations();
    // A double-click stores (1.0); with Ctrl held it clears (0.5).
    if (value < 0.75f)
        bank ? operations.clearDefaultBank() : operations.clearDefaultPreset();
    else
        bank ? operations.storeDefaultBank() : operations.storeDefaultPreset();
}

// Returns without loading when there is no frame, no selector could be made, or the dialog yields
// no single path.
void CPresetSystemEditor::loadFile(bool bank, bool endianReversed)
{
    if (!frame)
        return;
    const SelectorRef dialog(frame, CNewFileSelector::kSelectFile);
    if (!dialog.selector)
        return;
    const FileKind& kind = bank ? kBankFiles : kPresetFiles;
    PresetOperations& operations = presetSystem->presetOperations();
    dialog.selector->setTitle(endianReversed ? kind.reversedLoadTitle : kind.loadTitle);
    // The dialog opens in the directory held in the operations' file locations.
    dialog.selector->setInitialDirectory(operations.fileLocations().directory.c_str());
    dialog.selector->addFileExtension(CFileExtension(kind.description, kind.extension));
    // Single selection matches chosenPath, which rejects any count other than one.
    dialog.selector->setAllowMultiFileSelection(false);
    const std::string path = chosenPath(*dialog.selector);
    if (path.empty())
        return;
    if (bank)
        operations.loadBankFile(path, endianReversed);
    else
        operations.loadPresetFile(path, endianReversed);
}

void CPresetSystemEditor::saveFile(bool bank)
{
    if (!frame)
        return;
    const SelectorRef dialog(frame, CNewFileSelector::kSelectSaveFile);
    if (!dialog.selector)
        return;
    const FileKind& kind = bank ? kBankFiles : kPresetFiles;
    PresetOperations& operations = presetSystem->presetOperations();
    const FileLocations& locations = operations.fileLocations();
    dialog.selector->setTitle(kind.saveTitle);
    dialog.selector->setInitialDirectory(locations.directory.c_str());
    // The suggested name is the bank or preset file name held in the file locations.
    dialog.selector->setDefaultSaveName(bank ? locations.bankFile.c_str()
                                             : locations.presetFile.c_str());
    dialog.selector->setDefaultExtension(CFileExtension(kind.description, kind.extension));
    const std::string path = chosenPath(*dialog.selector);
    if (path.empty())
        return;
    if (bank)
        operations.saveBankFile(path);
    else
        operations.savePresetFile(path);
}

// Updates the name field, redrawing it through invalid, and retitles the menu's current entry so
// the menu follows a rename; each part is skipped while its pointer is null.
void CPresetSystemEditor::showProgramName(const char* name)
{
    if (nameField) {
        nameField->setText(name);
        nameField->invalid();
    }
    if (programMenu) {
        if (CMenuItem* entry = programMenu->getCurrent())
            entry->setTitle(name);
    }
}

// The title changes only when the menu exists and yields an entry at index.
void CPresetSystemEditor::setProgramMenuEntry(int32_t index, const char* name)
{
    if (!programMenu)
        return;
    if (CMenuItem* entry = programMenu->getEntry(index))
        entry->setTitle(name);
}

// Does nothing while the bar is closed.
void CPresetSystemEditor::selectProgramMenuEntry(int32_t index)
{
    if (programMenu)
        programMenu->setCurrent(index);
}

} // namespace jrq
