#ifndef KRV_SYSTEM_RESOURCE_HANDLES_H
#define KRV_SYSTEM_RESOURCE_HANDLES_H

class Font;
class Texture;

// One global handle per id of the built-in resource lists, named g_ + the id. A handle
// owns nothing: it points at the object most recently registered under its id, which
// belongs to the ResourceManager the list ran into. When that manager goes, the list's
// handles that still point into it become null again, so a handle is either null or a
// live object. Null at start.

// Main menu
extern Texture* g_MAIN_BTN_N;
extern Texture* g_MAIN_BTN_O;

// Player profiles menu
extern Texture* g_PROF_BG;
extern Texture* g_PROF_BG_NAME_INPUT;
extern Texture* g_PROF_ARROW_DOWN_N;
extern Texture* g_PROF_ARROW_DOWN_O;
extern Texture* g_PROF_ARROW_UP_N;
extern Texture* g_PROF_ARROW_UP_O;
extern Texture* g_PROF_BTN_OK_N;
extern Texture* g_PROF_BTN_OK_O;
extern Texture* g_PROF_SELECTED;
extern Texture* g_PROF_BTN_N;
extern Texture* g_PROF_BTN_O;

// Player name entry
extern Texture* g_NAMEENTRY_BG_NAME_INPUT;
extern Texture* g_NAMEENTRY_BTN_N;
extern Texture* g_NAMEENTRY_BTN_O;

// World location
extern Texture* g_WORLD_BTN_X_N;
extern Texture* g_WORLD_BTN_X_O;
extern Texture* g_WORLD_BG_MESSAGE_WINDOW;
extern Texture* g_WORLD_GREEN_MARK;
extern Texture* g_WORLD_SPARKLE_1;
extern Texture* g_WORLD_SPARKLE_2;
extern Texture* g_WORLD_SPARKLE_3;
extern Texture* g_WORLD_SPARKLE_4;

// Hidden-object scene
extern Texture* g_HO_ITEM_PICKUP;
extern Texture* g_HO_HINT_INNER_CIRCLE;
extern Texture* g_HO_HINT_OUTER_CIRCLE;

// In-game interface
extern Texture* g_GAME_GUI_BTN_JOURNAL_N;
extern Texture* g_GAME_GUI_BTN_JOURNAL_O;
extern Texture* g_GAME_GUI_BTN_JOURNAL_H;
extern Texture* g_GAME_GUI_BTN_OPTIONS_N;
extern Texture* g_GAME_GUI_BTN_OPTIONS_O;
extern Texture* g_GAME_GUI_BTN_HINT_N;
extern Texture* g_GAME_GUI_BTN_HINT_O;
extern Texture* g_GAME_GUI_BTN_HINT_MG_N;
extern Texture* g_GAME_GUI_BTN_HINT_MG_O;
extern Texture* g_GAME_GUI_STATUE_LEFT;
extern Texture* g_GAME_GUI_STATUE_RIGHT;
extern Texture* g_GAME_GUI_HINT_BG;
extern Texture* g_GAME_GUI_CHARGE_FILL_01;
extern Texture* g_GAME_GUI_CHARGE_FILL_02;
extern Texture* g_GAME_GUI_CHARGE_FILL_03;
extern Texture* g_GAME_GUI_CHARGE_FILL_04;
extern Texture* g_GAME_GUI_BRANCH;
extern Texture* g_GAME_GUI_HO_PANEL;

// Inventory bar
extern Texture* g_INVENTORY_GUI_BASE;

// Journal
extern Texture* g_JOURNAL_BG;
extern Texture* g_JOURNAL_PAGE_LEFT;
extern Texture* g_JOURNAL_PAGE_RIGHT;
extern Texture* g_JOURNAL_PREVIOUS_BUTTON;
extern Texture* g_JOURNAL_PREVIOUS_BUTTON_O;
extern Texture* g_JOURNAL_NEXT_BUTTON;
extern Texture* g_JOURNAL_NEXT_BUTTON_O;
extern Texture* g_JOURNAL_EXIT_BUTTON;
extern Texture* g_JOURNAL_EXIT_BUTTON_O;
extern Texture* g_JOURNAL_PREV_IMAGE;
extern Texture* g_JOURNAL_NEXT_IMAGE;

// Mini-game base
extern Texture* g_MG_BASE_BTN_SKIP_N;
extern Texture* g_MG_BASE_BTN_SKIP_O;

// Global fonts (the "high" set has no FONT_PH_ARIAL16_O: its handle stays null there)
extern Font* g_FONT_TIMES_14;
extern Font* g_FONT_TIMES_16;
extern Font* g_FONT_TIMES_18;
extern Font* g_FONT_PH_ARIAL16_O;
extern Font* g_FONT_CENT_SCHOOL;
extern Font* g_FONT_CENT_SCHOOL_24;
extern Font* g_FONT_CENT_SCHOOL_ITEM;
extern Font* g_FONT_CENT_SCHOOL_26;
extern Font* g_FONT_KUERST_16;
extern Font* g_FONT_HALVANE;
extern Font* g_FONT_HALVANE_30;

// Global textures
extern Texture* g_GLOBAL_BTN_N;
extern Texture* g_GLOBAL_BTN_O;
extern Texture* g_GLOBAL_NAV_UP;
extern Texture* g_GLOBAL_NAV_DOWN;
extern Texture* g_GLOBAL_NAV_RIGHT;
extern Texture* g_GLOBAL_NAV_LEFT;

#endif
