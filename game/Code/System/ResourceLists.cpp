/*
 * Builds the game's fixed textures and fonts from constant tables and keeps the global handles in
 * step with the managers that own the objects. A public register function passes its list to
 * registerList, which creates each object, points the handle at it, gives it to the manager and
 * leaves a destroy hook there. When the manager dies, the hook nulls the handles that still point
 * at its objects. Handles are shared between managers, so the list registered last wins them. The
 * global lists go through registerGlobalList, which also sets g_defaultFont.
 */
#include "System/ResourceLists.h"

#include "AngelFont.h"
#include "Font.h"
#include "GLTexture.h"
#include "ResourceManager.h"
#include "StringUtils.h"

namespace {

// Makes a texture row: kind and the non-null handle pointer are set together, because registerList
// and clearHandlesInto pick the pointer by kind and dereference it without a null test. Being
// constexpr and fed with literals and addresses of globals, it lets the tables be filled before
// any run-time initialiser starts.
constexpr ResourceEntry texture(const char* id, const char* file, Texture** handle) {
  return {id, ResourceEntry::TEXTURE, file, handle, nullptr};
}

// The font counterpart: the texture pointer stays null and kind says FONT, so the loops below take
// their else branch and use the font handle.
constexpr ResourceEntry font(const char* id, const char* file, Font** handle) {
  return {id, ResourceEntry::FONT, file, nullptr, handle};
}

// The high twin of a list takes each file from the folder named like the normal one with
// "_HIGH" appended; the menu buttons instead stay in Menus/ as BtnHighN/BtnHighO, and the
// high global list has no FONT_PH_ARIAL16_O.

const ResourceEntry kMainMenu[] = {
    texture("MAIN_BTN_N", "Content/Images/Menus/BtnN.png", &g_MAIN_BTN_N),
    texture("MAIN_BTN_O", "Content/Images/Menus/BtnO.png", &g_MAIN_BTN_O),
};

// The last two rows load the same button files as kMainMenu, but under their own ids and handles.
// Each row makes a separate object, so this screen's buttons do not depend on the main menu's
// manager being alive.
const ResourceEntry kPlayerProfiles[] = {
    texture("PROF_BG", "Content/Images/Menus/PlayerProfiles/Bg.png", &g_PROF_BG),
    texture("PROF_BG_NAME_INPUT", "Content/Images/Menus/PlayerProfiles/NameInputBg.png",
            &g_PROF_BG_NAME_INPUT),
    texture("PROF_ARROW_DOWN_N", "Content/Images/Menus/PlayerProfiles/ArrowDownN.png", &g_PROF_ARROW_DOWN_N),
    texture("PROF_ARROW_DOWN_O", "Content/Images/Menus/PlayerProfiles/ArrowDownO.png", &g_PROF_ARROW_DOWN_O),
    texture("PROF_ARROW_UP_N", "Content/Images/Menus/PlayerProfiles/ArrowUpN.png", &g_PROF_ARROW_UP_N),
    texture("PROF_ARROW_UP_O", "Content/Images/Menus/PlayerProfiles/ArrowUpO.png", &g_PROF_ARROW_UP_O),
    texture("PROF_BTN_OK_N", "Content/Images/Menus/PlayerProfiles/BtnOkN.png", &g_PROF_BTN_OK_N),
    texture("PROF_BTN_OK_O", "Content/Images/Menus/PlayerProfiles/BtnOkO.png", &g_PROF_BTN_OK_O),
    texture("PROF_SELECTED", "Content/Images/Menus/PlayerProfiles/NameBar.png", &g_PROF_SELECTED),
    texture("PROF_BTN_N", "Content/Images/Menus/BtnN.png", &g_PROF_BTN_N),
    texture("PROF_BTN_O", "Content/Images/Menus/BtnO.png", &g_PROF_BTN_O),
};

// Ids and handles are the same as in kPlayerProfiles and just the files differ, so code that uses
// a handle or an id need not know which variant was loaded. Keep both tables in step when a row is
// added or renamed.
const ResourceEntry kPlayerProfilesHigh[] = {
    texture("PROF_BG", "Content/Images/Menus/PlayerProfiles_HIGH/Bg.png", &g_PROF_BG),
    texture("PROF_BG_NAME_INPUT", "Content/Images/Menus/PlayerProfiles_HIGH/NameInputBg.png",
            &g_PROF_BG_NAME_INPUT),
    texture("PROF_ARROW_DOWN_N", "Content/Images/Menus/PlayerProfiles_HIGH/ArrowDownN.png",
            &g_PROF_ARROW_DOWN_N),
    texture("PROF_ARROW_DOWN_O", "Content/Images/Menus/PlayerProfiles_HIGH/ArrowDownO.png",
            &g_PROF_ARROW_DOWN_O),
    texture("PROF_ARROW_UP_N", "Content/Images/Menus/PlayerProfiles_HIGH/ArrowUpN.png", &g_PROF_ARROW_UP_N),
    texture("PROF_ARROW_UP_O", "Content/Images/Menus/PlayerProfiles_HIGH/ArrowUpO.png", &g_PROF_ARROW_UP_O),
    texture("PROF_BTN_OK_N", "Content/Images/Menus/PlayerProfiles_HIGH/BtnOkN.png", &g_PROF_BTN_OK_N),
    texture("PROF_BTN_OK_O", "Content/Images/Menus/PlayerProfiles_HIGH/BtnOkO.png", &g_PROF_BTN_OK_O),
    texture("PROF_SELECTED", "Content/Images/Menus/PlayerProfiles_HIGH/NameBar.png", &g_PROF_SELECTED),
    texture("PROF_BTN_N", "Content/Images/Menus/BtnHighN.png", &g_PROF_BTN_N),
    texture("PROF_BTN_O", "Content/Images/Menus/BtnHighO.png", &g_PROF_BTN_O),
};

// Shares its three files with the profiles list but not its ids or handles, so registering one of
// these lists never moves the handles of the other.
const ResourceEntry kNameEntry[] = {
    texture("NAMEENTRY_BG_NAME_INPUT", "Content/Images/Menus/PlayerProfiles/NameInputBg.png",
            &g_NAMEENTRY_BG_NAME_INPUT),
    texture("NAMEENTRY_BTN_N", "Content/Images/Menus/BtnN.png", &g_NAMEENTRY_BTN_N),
    texture("NAMEENTRY_BTN_O", "Content/Images/Menus/BtnO.png", &g_NAMEENTRY_BTN_O),
};

// The background comes from the PlayerProfiles_HIGH folder, while the two buttons are the BtnHigh
// files in Menus.
const ResourceEntry kNameEntryHigh[] = {
    texture("NAMEENTRY_BG_NAME_INPUT", "Content/Images/Menus/PlayerProfiles_HIGH/NameInputBg.png",
            &g_NAMEENTRY_BG_NAME_INPUT),
    texture("NAMEENTRY_BTN_N", "Content/Images/Menus/BtnHighN.png", &g_NAMEENTRY_BTN_N),
    texture("NAMEENTRY_BTN_O", "Content/Images/Menus/BtnHighO.png", &g_NAMEENTRY_BTN_O),
};

// getSparkleTexture builds the ids WORLD_SPARKLE_1 to WORLD_SPARKLE_4 from a number, so these four
// must keep their spelling, without a leading zero, although the file names do have one
// (Sparkle01.png).
const ResourceEntry kWorldLocation[] = {
    texture("WORLD_BTN_X_N", "Content/Images/Scene/Btn_CloseN.png", &g_WORLD_BTN_X_N),
    texture("WORLD_BTN_X_O", "Content/Images/Scene/Btn_CloseO.png", &g_WORLD_BTN_X_O),
    texture("WORLD_BG_MESSAGE_WINDOW", "Content/Images/Scene/MessageWindow.png", &g_WORLD_BG_MESSAGE_WINDOW),
    texture("WORLD_GREEN_MARK", "Content/Images/Scene/GreenMarker.png", &g_WORLD_GREEN_MARK),
    texture("WORLD_SPARKLE_1", "Content/Images/Effects/Sparkle01.png", &g_WORLD_SPARKLE_1),
    texture("WORLD_SPARKLE_2", "Content/Images/Effects/Sparkle02.png", &g_WORLD_SPARKLE_2),
    texture("WORLD_SPARKLE_3", "Content/Images/Effects/Sparkle03.png", &g_WORLD_SPARKLE_3),
    texture("WORLD_SPARKLE_4", "Content/Images/Effects/Sparkle04.png", &g_WORLD_SPARKLE_4),
};

// The sparkle ids must equal those of the normal list, because getSparkleTexture looks them up
// without being told the variant. The files come from two folders, Scene_HIGH and Effects_HIGH.
const ResourceEntry kWorldLocationHigh[] = {
    texture("WORLD_BTN_X_N", "Content/Images/Scene_HIGH/Btn_CloseN.png", &g_WORLD_BTN_X_N),
    texture("WORLD_BTN_X_O", "Content/Images/Scene_HIGH/Btn_CloseO.png", &g_WORLD_BTN_X_O),
    texture("WORLD_BG_MESSAGE_WINDOW", "Content/Images/Scene_HIGH/MessageWindow.png",
            &g_WORLD_BG_MESSAGE_WINDOW),
    texture("WORLD_GREEN_MARK", "Content/Images/Scene_HIGH/GreenMarker.png", &g_WORLD_GREEN_MARK),
    texture("WORLD_SPARKLE_1", "Content/Images/Effects_HIGH/Sparkle01.png", &g_WORLD_SPARKLE_1),
    texture("WORLD_SPARKLE_2", "Content/Images/Effects_HIGH/Sparkle02.png", &g_WORLD_SPARKLE_2),
    texture("WORLD_SPARKLE_3", "Content/Images/Effects_HIGH/Sparkle03.png", &g_WORLD_SPARKLE_3),
    texture("WORLD_SPARKLE_4", "Content/Images/Effects_HIGH/Sparkle04.png", &g_WORLD_SPARKLE_4),
};

// Draws on two folders, Effects and Help, so its high twin depends on both Effects_HIGH and
// Help_HIGH.
const ResourceEntry kHiddenObject[] = {
    texture("HO_ITEM_PICKUP", "Content/Images/Effects/ItemPickup_Tex.png", &g_HO_ITEM_PICKUP),
    texture("HO_HINT_INNER_CIRCLE", "Content/Images/Help/HintAnimTexInner.png", &g_HO_HINT_INNER_CIRCLE),
    texture("HO_HINT_OUTER_CIRCLE", "Content/Images/Help/HintAnimTexOuter.png", &g_HO_HINT_OUTER_CIRCLE),
};

const ResourceEntry kHiddenObjectHigh[] = {
    texture("HO_ITEM_PICKUP", "Content/Images/Effects_HIGH/ItemPickup_Tex.png", &g_HO_ITEM_PICKUP),
    texture("HO_HINT_INNER_CIRCLE", "Content/Images/Help_HIGH/HintAnimTexInner.png", &g_HO_HINT_INNER_CIRCLE),
    texture("HO_HINT_OUTER_CIRCLE", "Content/Images/Help_HIGH/HintAnimTexOuter.png", &g_HO_HINT_OUTER_CIRCLE),
};

// Ids and file names do not always match: the GAME_GUI_CHARGE_FILL_ rows load Hint01.png to
// Hint04.png, which are different files from HintN.png and HintO.png. Search by id or handle, not
// by file name, when following a texture into the code.
const ResourceEntry kGameGui[] = {
    texture("GAME_GUI_BTN_JOURNAL_N", "Content/Images/GameGUI/JournalN.png", &g_GAME_GUI_BTN_JOURNAL_N),
    texture("GAME_GUI_BTN_JOURNAL_O", "Content/Images/GameGUI/JournalO.png", &g_GAME_GUI_BTN_JOURNAL_O),
    texture("GAME_GUI_BTN_JOURNAL_H", "Content/Images/GameGUI/JournalH.png", &g_GAME_GUI_BTN_JOURNAL_H),
    texture("GAME_GUI_BTN_OPTIONS_N", "Content/Images/GameGUI/OptionsN.png", &g_GAME_GUI_BTN_OPTIONS_N),
    texture("GAME_GUI_BTN_OPTIONS_O", "Content/Images/GameGUI/OptionsO.png", &g_GAME_GUI_BTN_OPTIONS_O),
    texture("GAME_GUI_BTN_HINT_N", "Content/Images/GameGUI/HintN.png", &g_GAME_GUI_BTN_HINT_N),
    texture("GAME_GUI_BTN_HINT_O", "Content/Images/GameGUI/HintO.png", &g_GAME_GUI_BTN_HINT_O),
    texture("GAME_GUI_BTN_HINT_MG_N", "Content/Images/GameGUI/HintMgN.png", &g_GAME_GUI_BTN_HINT_MG_N),
    texture("GAME_GUI_BTN_HINT_MG_O", "Content/Images/GameGUI/HintMgO.png", &g_GAME_GUI_BTN_HINT_MG_O),
    texture("GAME_GUI_STATUE_LEFT", "Content/Images/GameGUI/StatueLeft.png", &g_GAME_GUI_STATUE_LEFT),
    texture("GAME_GUI_STATUE_RIGHT", "Content/Images/GameGUI/StatueRight.png", &g_GAME_GUI_STATUE_RIGHT),
    texture("GAME_GUI_HINT_BG", "Content/Images/GameGUI/HintBg.png", &g_GAME_GUI_HINT_BG),
    texture("GAME_GUI_CHARGE_FILL_01", "Content/Images/GameGUI/Hint01.png", &g_GAME_GUI_CHARGE_FILL_01),
    texture("GAME_GUI_CHARGE_FILL_02", "Content/Images/GameGUI/Hint02.png", &g_GAME_GUI_CHARGE_FILL_02),
    texture("GAME_GUI_CHARGE_FILL_03", "Content/Images/GameGUI/Hint03.png", &g_GAME_GUI_CHARGE_FILL_03),
    texture("GAME_GUI_CHARGE_FILL_04", "Content/Images/GameGUI/Hint04.png", &g_GAME_GUI_CHARGE_FILL_04),
    texture("GAME_GUI_BRANCH", "Content/Images/GameGUI/Branch.png", &g_GAME_GUI_BRANCH),
    texture("GAME_GUI_HO_PANEL", "Content/Images/GameGUI/GUI_HOBackground.png", &g_GAME_GUI_HO_PANEL),
};

// Has the same eighteen ids as kGameGui. A row left out here would not be noticed at compile time:
// its handle would simply not be set by this list.
const ResourceEntry kGameGuiHigh[] = {
    texture("GAME_GUI_BTN_JOURNAL_N", "Content/Images/GameGUI_HIGH/JournalN.png", &g_GAME_GUI_BTN_JOURNAL_N),
    texture("GAME_GUI_BTN_JOURNAL_O", "Content/Images/GameGUI_HIGH/JournalO.png", &g_GAME_GUI_BTN_JOURNAL_O),
    texture("GAME_GUI_BTN_JOURNAL_H", "Content/Images/GameGUI_HIGH/JournalH.png", &g_GAME_GUI_BTN_JOURNAL_H),
    texture("GAME_GUI_BTN_OPTIONS_N", "Content/Images/GameGUI_HIGH/OptionsN.png", &g_GAME_GUI_BTN_OPTIONS_N),
    texture("GAME_GUI_BTN_OPTIONS_O", "Content/Images/GameGUI_HIGH/OptionsO.png", &g_GAME_GUI_BTN_OPTIONS_O),
    texture("GAME_GUI_BTN_HINT_N", "Content/Images/GameGUI_HIGH/HintN.png", &g_GAME_GUI_BTN_HINT_N),
    texture("GAME_GUI_BTN_HINT_O", "Content/Images/GameGUI_HIGH/HintO.png", &g_GAME_GUI_BTN_HINT_O),
    texture("GAME_GUI_BTN_HINT_MG_N", "Content/Images/GameGUI_HIGH/HintMgN.png", &g_GAME_GUI_BTN_HINT_MG_N),
    texture("GAME_GUI_BTN_HINT_MG_O", "Content/Images/GameGUI_HIGH/HintMgO.png", &g_GAME_GUI_BTN_HINT_MG_O),
    texture("GAME_GUI_STATUE_LEFT", "Content/Images/GameGUI_HIGH/StatueLeft.png", &g_GAME_GUI_STATUE_LEFT),
    texture("GAME_GUI_STATUE_RIGHT", "Content/Images/GameGUI_HIGH/StatueRight.png", &g_GAME_GUI_STATUE_RIGHT),
    texture("GAME_GUI_HINT_BG", "Content/Images/GameGUI_HIGH/HintBg.png", &g_GAME_GUI_HINT_BG),
    texture("GAME_GUI_CHARGE_FILL_01", "Content/Images/GameGUI_HIGH/Hint01.png", &g_GAME_GUI_CHARGE_FILL_01),
    texture("GAME_GUI_CHARGE_FILL_02", "Content/Images/GameGUI_HIGH/Hint02.png", &g_GAME_GUI_CHARGE_FILL_02),
    texture("GAME_GUI_CHARGE_FILL_03", "Content/Images/GameGUI_HIGH/Hint03.png", &g_GAME_GUI_CHARGE_FILL_03),
    texture("GAME_GUI_CHARGE_FILL_04", "Content/Images/GameGUI_HIGH/Hint04.png", &g_GAME_GUI_CHARGE_FILL_04),
    texture("GAME_GUI_BRANCH", "Content/Images/GameGUI_HIGH/Branch.png", &g_GAME_GUI_BRANCH),
    texture("GAME_GUI_HO_PANEL", "Content/Images/GameGUI_HIGH/GUI_HOBackground.png", &g_GAME_GUI_HO_PANEL),
};

// Kept apart from kGameGui although its file lies in the same folder, so it can be registered on
// its own.
const ResourceEntry kInventory[] = {
    texture("INVENTORY_GUI_BASE", "Content/Images/GameGUI/GUI_InventoryBase.png", &g_INVENTORY_GUI_BASE),
};

const ResourceEntry kInventoryHigh[] = {
    texture("INVENTORY_GUI_BASE", "Content/Images/GameGUI_HIGH/GUI_InventoryBase.png", &g_INVENTORY_GUI_BASE),
};

// The plain button ids have no _N ending here, unlike in the other lists, but their files do:
// JOURNAL_NEXT_BUTTON loads ArrowRightN.png and JOURNAL_NEXT_BUTTON_O loads ArrowRightO.png.
const ResourceEntry kJournal[] = {
    texture("JOURNAL_BG", "Content/Images/Journal/JournalBg.png", &g_JOURNAL_BG),
    texture("JOURNAL_PAGE_LEFT", "Content/Images/Journal/LeftPage.png", &g_JOURNAL_PAGE_LEFT),
    texture("JOURNAL_PAGE_RIGHT", "Content/Images/Journal/RightPage.png", &g_JOURNAL_PAGE_RIGHT),
    texture("JOURNAL_PREVIOUS_BUTTON", "Content/Images/Journal/ArrowLeftN.png", &g_JOURNAL_PREVIOUS_BUTTON),
    texture("JOURNAL_PREVIOUS_BUTTON_O", "Content/Images/Journal/ArrowLeftO.png",
            &g_JOURNAL_PREVIOUS_BUTTON_O),
    texture("JOURNAL_NEXT_BUTTON", "Content/Images/Journal/ArrowRightN.png", &g_JOURNAL_NEXT_BUTTON),
    texture("JOURNAL_NEXT_BUTTON_O", "Content/Images/Journal/ArrowRightO.png", &g_JOURNAL_NEXT_BUTTON_O),
    texture("JOURNAL_EXIT_BUTTON", "Content/Images/Journal/CloseBtnN.png", &g_JOURNAL_EXIT_BUTTON),
    texture("JOURNAL_EXIT_BUTTON_O", "Content/Images/Journal/CloseBtnO.png", &g_JOURNAL_EXIT_BUTTON_O),
    texture("JOURNAL_PREV_IMAGE", "Content/Images/Journal/LeftImage.png", &g_JOURNAL_PREV_IMAGE),
    texture("JOURNAL_NEXT_IMAGE", "Content/Images/Journal/RightImage.png", &g_JOURNAL_NEXT_IMAGE),
};

// Sets the same eleven handles as kJournal, so whichever of the two is registered last decides
// what they point at.
const ResourceEntry kJournalHigh[] = {
    texture("JOURNAL_BG", "Content/Images/Journal_HIGH/JournalBg.png", &g_JOURNAL_BG),
    texture("JOURNAL_PAGE_LEFT", "Content/Images/Journal_HIGH/LeftPage.png", &g_JOURNAL_PAGE_LEFT),
    texture("JOURNAL_PAGE_RIGHT", "Content/Images/Journal_HIGH/RightPage.png", &g_JOURNAL_PAGE_RIGHT),
    texture("JOURNAL_PREVIOUS_BUTTON", "Content/Images/Journal_HIGH/ArrowLeftN.png",
            &g_JOURNAL_PREVIOUS_BUTTON),
    texture("JOURNAL_PREVIOUS_BUTTON_O", "Content/Images/Journal_HIGH/ArrowLeftO.png",
            &g_JOURNAL_PREVIOUS_BUTTON_O),
    texture("JOURNAL_NEXT_BUTTON", "Content/Images/Journal_HIGH/ArrowRightN.png", &g_JOURNAL_NEXT_BUTTON),
    texture("JOURNAL_NEXT_BUTTON_O", "Content/Images/Journal_HIGH/ArrowRightO.png", &g_JOURNAL_NEXT_BUTTON_O),
    texture("JOURNAL_EXIT_BUTTON", "Content/Images/Journal_HIGH/CloseBtnN.png", &g_JOURNAL_EXIT_BUTTON),
    texture("JOURNAL_EXIT_BUTTON_O", "Content/Images/Journal_HIGH/CloseBtnO.png", &g_JOURNAL_EXIT_BUTTON_O),
    texture("JOURNAL_PREV_IMAGE", "Content/Images/Journal_HIGH/LeftImage.png", &g_JOURNAL_PREV_IMAGE),
    texture("JOURNAL_NEXT_IMAGE", "Content/Images/Journal_HIGH/RightImage.png", &g_JOURNAL_NEXT_IMAGE),
};

// Has no high twin, just like kMainMenu, so these buttons come from BtnN.png and BtnO.png whatever
// the variant.
const ResourceEntry kMiniGame[] = {
    texture("MG_BASE_BTN_SKIP_N", "Content/Images/Menus/BtnN.png", &g_MG_BASE_BTN_SKIP_N),
    texture("MG_BASE_BTN_SKIP_O", "Content/Images/Menus/BtnO.png", &g_MG_BASE_BTN_SKIP_O),
};

// Mixes both kinds of row, which registerList handles row by row. The FONT_CENT_SCHOOL row must
// stay: registerGlobalList takes the default font from its handle and finds it again by its id.
const ResourceEntry kGlobal[] = {
    font("FONT_TIMES_14", "Content/Fonts/TimesNew14.fnt", &g_FONT_TIMES_14),
    font("FONT_TIMES_16", "Content/Fonts/TimesNew16.fnt", &g_FONT_TIMES_16),
    font("FONT_TIMES_18", "Content/Fonts/TimesNew18.fnt", &g_FONT_TIMES_18),
    font("FONT_PH_ARIAL16_O", "Content/Fonts/PH_Arial16O.fnt", &g_FONT_PH_ARIAL16_O),
    font("FONT_CENT_SCHOOL", "Content/Fonts/CentSchool.fnt", &g_FONT_CENT_SCHOOL),
    font("FONT_CENT_SCHOOL_24", "Content/Fonts/CentSchool24.fnt", &g_FONT_CENT_SCHOOL_24),
    font("FONT_CENT_SCHOOL_ITEM", "Content/Fonts/CentSchbookItem.fnt", &g_FONT_CENT_SCHOOL_ITEM),
    font("FONT_CENT_SCHOOL_26", "Content/Fonts/CentSchbook26.fnt", &g_FONT_CENT_SCHOOL_26),
    font("FONT_KUERST_16", "Content/Fonts/Kuerst16.fnt", &g_FONT_KUERST_16),
    font("FONT_HALVANE", "Content/Fonts/Halvane.fnt", &g_FONT_HALVANE),
    font("FONT_HALVANE_30", "Content/Fonts/Halvane30.fnt", &g_FONT_HALVANE_30),
    texture("GLOBAL_BTN_N", "Content/Images/Menus/BtnN.png", &g_GLOBAL_BTN_N),
    texture("GLOBAL_BTN_O", "Content/Images/Menus/BtnO.png", &g_GLOBAL_BTN_O),
    texture("GLOBAL_NAV_UP", "Content/Images/NavigationArrowIPad/Navigation_Up.png", &g_GLOBAL_NAV_UP),
    texture("GLOBAL_NAV_DOWN", "Content/Images/NavigationArrowIPad/Navigation_Down.png", &g_GLOBAL_NAV_DOWN),
    texture("GLOBAL_NAV_RIGHT", "Content/Images/NavigationArrowIPad/Navigation_Right.png",
            &g_GLOBAL_NAV_RIGHT),
    texture("GLOBAL_NAV_LEFT", "Content/Images/NavigationArrowIPad/Navigation_Left.png", &g_GLOBAL_NAV_LEFT),
};

// Sixteen rows against seventeen in kGlobal, so from the fourth row on the positions differ. That
// does no harm to registering or clearing, which go by each row's own id and handle, but do not
// pair the two tables by index.
const ResourceEntry kGlobalHigh[] = {
    font("FONT_TIMES_14", "Content/Fonts_HIGH/TimesNew14.fnt", &g_FONT_TIMES_14),
    font("FONT_TIMES_16", "Content/Fonts_HIGH/TimesNew16.fnt", &g_FONT_TIMES_16),
    font("FONT_TIMES_18", "Content/Fonts_HIGH/TimesNew18.fnt", &g_FONT_TIMES_18),
    font("FONT_CENT_SCHOOL", "Content/Fonts_HIGH/CentSchool.fnt", &g_FONT_CENT_SCHOOL),
    font("FONT_CENT_SCHOOL_24", "Content/Fonts_HIGH/CentSchool24.fnt", &g_FONT_CENT_SCHOOL_24),
    font("FONT_CENT_SCHOOL_ITEM", "Content/Fonts_HIGH/CentSchbookItem.fnt", &g_FONT_CENT_SCHOOL_ITEM),
    font("FONT_CENT_SCHOOL_26", "Content/Fonts_HIGH/CentSchbook26.fnt", &g_FONT_CENT_SCHOOL_26),
    font("FONT_KUERST_16", "Content/Fonts_HIGH/Kuerst16.fnt", &g_FONT_KUERST_16),
    font("FONT_HALVANE", "Content/Fonts_HIGH/Halvane.fnt", &g_FONT_HALVANE),
    font("FONT_HALVANE_30", "Content/Fonts_HIGH/Halvane30.fnt", &g_FONT_HALVANE_30),
    texture("GLOBAL_BTN_N", "Content/Images/Menus/BtnHighN.png", &g_GLOBAL_BTN_N),
    texture("GLOBAL_BTN_O", "Content/Images/Menus/BtnHighO.png", &g_GLOBAL_BTN_O),
    texture("GLOBAL_NAV_UP", "Content/Images/NavigationArrowIPad_HIGH/Navigation_Up.png", &g_GLOBAL_NAV_UP),
    texture("GLOBAL_NAV_DOWN", "Content/Images/NavigationArrowIPad_HIGH/Navigation_Down.png",
            &g_GLOBAL_NAV_DOWN),
    texture("GLOBAL_NAV_RIGHT", "Content/Images/NavigationArrowIPad_HIGH/Navigation_Right.png",
            &g_GLOBAL_NAV_RIGHT),
    texture("GLOBAL_NAV_LEFT", "Content/Images/NavigationArrowIPad_HIGH/Navigation_Left.png",
            &g_GLOBAL_NAV_LEFT),
};
// Pastes List onto the table's name and turns the function's name into text. The table must be
// passed as the array itself, since sizeof on a pointer would give a wrong count. The function
// name is only text here, so the compiler does not check that such a function exists or uses this
// list.
#define KRV_LIST(function, table) \
  const ResourceList table##List = {#function, table, sizeof(table) / sizeof(table[0])}

// Expands to kMainMenuList = {"registerMainMenuResources", kMainMenu, 2}; the count follows the
// table when rows are added. These lists must keep static storage, because destroy hooks and
// allResourceLists hold their addresses.
KRV_LIST(registerMainMenuResources, kMainMenu);
KRV_LIST(registerPlayerProfilesResources, kPlayerProfiles);
KRV_LIST(registerPlayerProfilesResourcesHigh, kPlayerProfilesHigh);
KRV_LIST(registerNameEntryResources, kNameEntry);
KRV_LIST(registerNameEntryResourcesHigh, kNameEntryHigh);
KRV_LIST(registerWorldLocationResources, kWorldLocation);
KRV_LIST(registerWorldLocationResourcesHigh, kWorldLocationHigh);
KRV_LIST(registerHiddenObjectResources, kHiddenObject);
KRV_LIST(registerHiddenObjectResourcesHigh, kHiddenObjectHigh);
KRV_LIST(registerGameGuiResources, kGameGui);
KRV_LIST(registerGameGuiResourcesHigh, kGameGuiHigh);
KRV_LIST(registerInventoryResources, kInventory);
KRV_LIST(registerInventoryResourcesHigh, kInventoryHigh);
KRV_LIST(registerJournalResources, kJournal);
KRV_LIST(registerJournalResourcesHigh, kJournalHigh);
KRV_LIST(registerMiniGameResources, kMiniGame);
// Both global lists are passed to registerGlobalList rather than registerList, so that the default
// font is set as well.
KRV_LIST(registerGlobalResources, kGlobal);
KRV_LIST(registerGlobalResourcesHigh, kGlobalHigh);

#undef KRV_LIST

// Handles of the list that still point into the dying manager become null; a handle that
// a newer screen's list has already moved to its own manager is left alone.
void clearHandlesInto(const ResourceList& list, const ResourceManager& dying) {
  // Walks the list's rows rather than the manager's contents, so objects that were added to the
  // manager by other means are not looked at here.
  for (size_t i = 0; i < list.count; ++i) {
    const ResourceEntry& entry = list.entries[i];
    // The kind is tested before either pointer is touched, because the other handle pointer of the
    // row is null.
    if (entry.kind == ResourceEntry::TEXTURE) {
      // Compares addresses and never touches the object. Say screens A and B both registered the
      // world list, B last: when A dies, its lookup gives A's texture, the handle holds B's, and
      // it stays. When B dies first, the two match and the handle becomes null; it does not go
      // back to A's texture. The lookup needs the dying manager to still hold its objects when the
      // hook runs.
      if (*entry.texture != nullptr && *entry.texture == dying.getTexture(entry.id)) *entry.texture = nullptr;
    } else if (*entry.font != nullptr && *entry.font == dying.getFont(entry.id)) {
      *entry.font = nullptr;
    }
  }
}

// The manager must not be null, as it is used without a test. For each row the new object replaces
// whatever the handle pointed at; the older object is not deleted, since it belongs to the manager
// it was registered in.
void registerList(const ResourceList& list, ResourceManager* resources) {
  for (size_t i = 0; i < list.count; ++i) {
    const ResourceEntry& entry = list.entries[i];
    if (entry.kind == ResourceEntry::TEXTURE) {
      // The handle and the manager get the same pointer, and clearHandlesInto relies on that when
      // it compares them. Giving the manager a wrapper or a second object would leave the handle
      // dangling after the manager is gone.
      Texture* object = new GLTexture(entry.file, nullptr);
      *entry.texture = object;
      // Ownership passes to the manager here, so nothing in this function deletes the object.
      resources->addTexture(entry.id, object);
    } else {
      // Fonts take the same path as textures: one new object per row, shared by handle and manager
      // under the row's id.
      Font* object = new AngelFont(entry.file);
      *entry.font = object;
      resources->addFont(entry.id, object);
    }
  }
  // The hook runs long after this function has returned, so it keeps the list's address. That
  // holds because the lists are constants with static storage; a list built on the caller's stack
  // would leave the hook with a dead pointer.
  const ResourceList* registered = &list;
  // The list's name goes along with the hook. Each list has a different one, so hooks of several
  // lists in one manager can be told apart.
  resources->setDestroyHook(list.name,
                            [registered](const ResourceManager& dying) { clearHandlesInto(*registered, dying); });
}

// The order matters: registerList has to run first, because it fills g_FONT_CENT_SCHOOL. Copying
// the handle earlier would give g_defaultFont its previous value, which is null at start-up.
void registerGlobalList(const ResourceList& list, ResourceManager* resources) {
  registerList(list, resources);
  // The engine's lists, text inputs and extended labels draw with this font.
  g_defaultFont = g_FONT_CENT_SCHOOL;
  // g_defaultFont is a second pointer to the same font and stands in no table, so the list's own
  // hook would not clear it. This hook has its own name and, like clearHandlesInto, resets the
  // pointer only while it still equals this manager's FONT_CENT_SCHOOL; a default font set from
  // elsewhere is left alone.
  resources->setDestroyHook("g_defaultFont", [](const ResourceManager& dying) {
    if (g_defaultFont != nullptr && g_defaultFont == dying.getFont("FONT_CENT_SCHOOL")) g_defaultFont = nullptr;
  });
}

}  // namespace

// Other spellings such as "HIGH" or "High" give false, so a caller that chooses by this test falls
// back to the normal list without any error.
bool isHighVariant(const std::string& variant) { return variant == "high"; }

// The public functions from here on just bind one list to registerList. Ids differ between lists
// of different screens, so several lists can share a manager; a normal list and its high twin
// cannot do so without repeating ids.
void registerMainMenuResources(ResourceManager* resources) { registerList(kMainMenuList, resources); }
void registerPlayerProfilesResources(ResourceManager* resources) {
  registerList(kPlayerProfilesList, resources);
}
// The caller has already decided on the variant; the function itself does not check it.
void registerPlayerProfilesResourcesHigh(ResourceManager* resources) {
  registerList(kPlayerProfilesHighList, resources);
}
void registerNameEntryResources(ResourceManager* resources) { registerList(kNameEntryList, resources); }
void registerNameEntryResourcesHigh(ResourceManager* resources) {
  registerList(kNameEntryHighList, resources);
}
void registerWorldLocationResources(ResourceManager* resources) {
  registerList(kWorldLocationList, resources);
}
// With two world screens alive, this moves the g_WORLD_ handles to the newer one, whichever
// variant the older one used.
void registerWorldLocationResourcesHigh(ResourceManager* resources) {
  registerList(kWorldLocationHighList, resources);
}
void registerHiddenObjectResources(ResourceManager* resources) { registerList(kHiddenObjectList, resources); }
void registerHiddenObjectResourcesHigh(ResourceManager* resources) {
  registerList(kHiddenObjectHighList, resources);
}
void registerGameGuiResources(ResourceManager* resources) { registerList(kGameGuiList, resources); }
void registerGameGuiResourcesHigh(ResourceManager* resources) { registerList(kGameGuiHighList, resources); }
void registerInventoryResources(ResourceManager* resources) { registerList(kInventoryList, resources); }
void registerInventoryResourcesHigh(ResourceManager* resources) {
  registerList(kInventoryHighList, resources);
}
void registerJournalResources(ResourceManager* resources) { registerList(kJournalList, resources); }
void registerJournalResourcesHigh(ResourceManager* resources) { registerList(kJournalHighList, resources); }
void registerMiniGameResources(ResourceManager* resources) { registerList(kMiniGameList, resources); }
// Goes through registerGlobalList, so calling it again with another manager also moves
// g_defaultFont to that manager's font.
void registerGlobalResources(ResourceManager* resources) { registerGlobalList(kGlobalList, resources); }
// The default font then comes from Fonts_HIGH, under the same id and handle as in the normal list.
void registerGlobalResourcesHigh(ResourceManager* resources) {
  registerGlobalList(kGlobalHighList, resources);
}

// Asks the given manager by id instead of reading g_WORLD_SPARKLE_ handles, so an older world
// screen still gets its own texture after a newer one has taken the handles over.
Texture* getSparkleTexture(const ResourceManager* screenResources, int number) {
  // The upper limit matches the four sparkle rows in both world lists: 0 and 5 give null, while 3
  // asks for WORLD_SPARKLE_3. A fifth sparkle needs a row in both lists and a higher limit here.
  if (screenResources == nullptr || number < 1 || number > 4) return nullptr;
  return screenResources->getTexture("WORLD_SPARKLE_" + StringUtils::toString(number));
}

// This list is kept by hand: a new KRV_LIST line does not appear here by itself, and checks that
// walk the result would miss it.
const std::vector<const ResourceList*>& allResourceLists() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // returned reference. It stores addresses of the constants above, not copies.
  static const std::vector<const ResourceList*> lists = {
      &kMainMenuList, &kPlayerProfilesList, &kPlayerProfilesHighList, &kNameEntryList, &kNameEntryHighList,
      &kWorldLocationList, &kWorldLocationHighList, &kHiddenObjectList, &kHiddenObjectHighList,
      &kGameGuiList, &kGameGuiHighList, &kInventoryList, &kInventoryHighList, &kJournalList,
      &kJournalHighList, &kMiniGameList, &kGlobalList, &kGlobalHighList};
  return lists;
}
