#!/usr/bin/env python3
"""Draws the places of the sample voyage and writes their location files and the journey.

The layout of each place (the rectangles of its areas and where its items lie) is kept here once:
the background is drawn from it and the location file's coordinates come from it, so what the
player sees and what the player can click stay together. Also draws every object picture: the
scene items, the hidden objects, the inventory pictures (Content/Images/Items/Inv_*.png) and the
reward pictures (Reward_*.png).

    python3 tools/imagegen/locations.py        (from the repository root)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drawing as d  # noqa: E402
import items as it  # noqa: E402
import scenes  # noqa: E402

LOCATIONS = os.path.join("Content", "Locations")
ITEMS = os.path.join("Content", "Images", "Items")
JOURNEY = os.path.join("Content", "Config", "Journey.xml")
ON = 'enabled="true" visible="true"'
HIDDEN = 'enabled="false" visible="false"'
INACTIVE = 'enabled="false" visible="true"'


def rect_attrs(r):
    x0, y0, x1, y1 = r
    return 'x="%d" y="%d"' % (x0, y0), 'width="%d" height="%d"' % (x1 - x0, y1 - y0)


def area(tag, id_, r, layer=1, label="", state=ON, extra="", body=""):
    pos, size = rect_attrs(r)
    lab = ' label="%s"' % label if label else ""
    head = '    <%s id="%d" %s layer="%d" %s%s %s%s' % (tag, id_, pos, layer, size, lab, state, (" " + extra) if extra else "")
    if not body:
        return head + "/>"
    return head + ">\n" + body + "    </%s>" % tag


def item(id_, xy, image, label="", layer=2, state=ON):
    return ('    <Item id="%d" x="%d" y="%d" layer="%d" label="%s" %s r="255" g="255" b="255" a="255" angle="0" image="%s"/>'
            % (id_, xy[0], xy[1], layer, label, state, image))


def anim(id_, xy, layer, kind, filename, label=""):
    lab = ' label="%s"' % label if label else ""
    return ('    <Animation id="%d" x="%d" y="%d" layer="%d"%s %s type="%s" filename="%s"/>'
            % (id_, xy[0], xy[1], layer, lab, ON, kind, filename))


def steps(*lines, indent=8, item_id=None):
    pad = " " * indent
    attr = ' itemId="%d"' % item_id if item_id is not None else ""
    return pad + "<ActionStep%s>\n" % attr + "".join(pad + "    " + line + "\n" for line in lines) + pad + "</ActionStep>\n"


def condition(expr, true_body, false_body="", indent=8):
    pad = " " * indent
    out = pad + '<Condition conditionString="%s">\n' % expr
    out += pad + "    <True>\n" + true_body + pad + "    </True>\n"
    if false_body:
        out += pad + "    <False>\n" + false_body + pad + "    </False>\n"
    return out + pad + "</Condition>\n"


def state(location, element, on):
    v = "true" if on else "false"
    return '<ElementState locationId="%d" elementId="%d" enabled="%s" visible="%s"/>' % (location, element, v, v)


def set_data(key, value):
    return '<SetData key="%s" dataValue="%s"/>' % (key, value)


def location_file(id_, label, image, elements, action_list="", geometry=(0, 0, 0, 1366, 768), extra_children=""):
    x, y, layer, w, h = geometry
    out = '<?xml version="1.0" ?>\n'
    out += ('<Location id="%d" x="%d" y="%d" layer="%d" width="%d" height="%d" label="%s" image="%s">\n'
            % (id_, x, y, layer, w, h, label, image))
    out += extra_children
    if action_list:
        out += "    <ActionList>\n" + action_list + "    </ActionList>\n"
    out += "\n".join(elements) + "\n</Location>\n"
    return out


def size_of(r):
    return r[2] - r[0], r[3] - r[1]


# ---------------------------------------------------------------- harbour 20012

HARBOUR = {
    "stall": (70, 250, 360, 560), "mapboard": (1210, 360, 1320, 500), "gate": (860, 300, 1000, 540),
    "crate": (420, 490, 550, 600), "master": (1050, 340, 1140, 560), "hut": (1000, 190, 1350, 560),
    "sign": (1070, 250, 1290, 290), "boat": (480, 140, 800, 460), "rope": (690, 560), "crates_fg": (0, 618),
}


def harbour_file():
    L = HARBOUR
    crate_open = steps(state(20012, 2004, False), set_data("GOT_9015", "BOOL_true"),
                       '<GiveRewardItem itemId="9015" texture="Content/Images/Items/Reward_AnvilA.png"/>',
                       '<DisplayMessageDialog messageId="1" messageLabel="MSG_CRATE_OPENED"/>', indent=16)
    crate_empty = steps('<DisplayMessage messageLabel="MSG_CRATE_EMPTY"/>', indent=16)
    crate_body = condition("BOOL-GOT_9015 EQUAL 0", crate_open, crate_empty)
    master = steps('<PlaySfx name="SFX_BELL" loopCount="0"/>',
                   '<DisplayDialog dialogId="1" fileName="Content/Config/Dialogs/HarbourMaster.xml"/>')
    elements = [
        area("ActionArea", 2001, L["stall"], extra='type="OPEN_LOCATION_SIMPLE" locationId="1201" cursorId="1" overParticle="StallGlow.xml"'),
        area("ActionArea", 2002, L["mapboard"], extra='type="OPEN_LOCATION_SIMPLE" locationId="20013" cursorId="4" overParticle="MapIcon.xml"'),
        area("ActionArea", 2003, L["gate"], extra='type="OPEN_LOCATION_WITH_ITEM" itemId="9001" locationId="3005" '
             'message="MSG_GATE_NEEDS_ROPE" cursorId="3" overParticle="Sparkles.xml"'),
        area("ConditionActionArea", 2004, L["crate"], state=HIDDEN, extra='activeElementSubType="2" cursorId="3"', body=crate_body),
        anim(2005, (560, 40), 30, "ANIMATION_STRIP", "Gulls.xml"),
        anim(2006, (644, 146), 3, "ANIMATION_XML", "Flag.xml"),
        area("InteractiveActionArea", 2007, L["master"], extra='activeElementSubType="3" cursorId="3"', body=master),
        item(2008, L["crates_fg"], "Crates_Fg.png", layer=20, state=INACTIVE),
        area("ActionArea", 4036, L["sign"], label="LBL_HARBOUR_SIGN"),
        item(9001, L["rope"], "Rope.png", label="ITEM_ROPE"),
    ]
    arrive = steps(set_data("HARBOUR_VISITED", "BOOL_true"), set_data("VOYAGE_STAGE", "INTEGER_1"),
                   '<DisplayMessage messageLabel="MSG_HARBOUR_ARRIVE"/>',
                   '<JournalEntry entryId="1" showPopUp="1" highlightJournalBtn="1"/>', indent=16)
    stall_gone = steps(state(20012, 2001, False), indent=16)
    crate_shown = condition("BOOL-GOT_9015 EQUAL 0", steps(state(20012, 2004, True), indent=24), indent=16)
    second_piece = steps(set_data("GOT_9016", "BOOL_true"),
                         '<GiveRewardItem itemId="9016" texture="Content/Images/Items/Reward_AnvilB.png"/>', indent=16)
    actions = (condition("BOOL-HARBOUR_VISITED EQUAL 0", arrive) +
               condition("BOOL-HO_1201_FINISHED EQUAL 1", stall_gone) +
               condition("BOOL-HO_1201_FINISHED EQUAL 1", crate_shown) +
               condition("BOOL-MG_3005_SOLVED EQUAL 1 AND BOOL-GOT_9016 EQUAL 0", second_piece))
    return location_file(20012, "LOC_HARBOUR", "Harbour.jpg", elements, actions)


# ---------------------------------------------------------------- market 1201 (hidden objects)

MARKET_ITEMS = [  # id, label, drawer, size, position
    (12001, "HO_APPLE", lambda w, h: it.apple(w, h), (46, 50), (230, 420)),
    (12002, "HO_APPLE", lambda w, h: it.apple(w, h, 1), (40, 44), (1120, 560)),
    (12003, "HO_KEY", it.key, (70, 30), (760, 470)),
    (12004, "HO_FISH", it.fish, (100, 54), (980, 448)),
    (12005, "HO_HAT", it.hat, (90, 72), (560, 150)),
    (12006, "HO_BOOT", it.boot, (60, 70), (150, 542)),
    (12007, "HO_CUP", it.cup, (50, 46), (420, 184)),
    (12008, "HO_CUP", it.cup, (44, 40), (1210, 306)),
    (12009, "HO_CUP", it.cup, (48, 44), (860, 452)),
    (9020, "HO_COIN", it.coin, (36, 36), (690, 600)),
    (12011, "HO_BELL", it.bell, (50, 54), (1010, 180)),
]
MARKET = {"exit": (0, 560, 180, 700), "awning": (0, 0)}


def hidden_object_file(id_, label, image, found, decoration, exit_id, exit_area, back_to, count):
    """A hidden-object scene: its objects (shown, not yet clickable), click-through decoration
    labelled "BACKGROUND", the way back, and the set-up run once (later visits rebuild their groups)."""
    elements = [item(i, pos, "Item_%d.png" % i, label=lab, state=INACTIVE) for i, lab, _, _, pos in found]
    elements += [item(i, pos, name, label="BACKGROUND", layer=10, state=INACTIVE) for i, name, pos in decoration]
    elements.append(area("ActionArea", exit_id, exit_area, label="LBL_BACK",
                         extra='type="OPEN_LOCATION_SIMPLE" locationId="%d" cursorId="1"' % back_to))
    guard = "HO_%d_INIT" % id_
    setup = steps('<InitHOLocation mode="0" numberOfItems="%d"/>' % count, set_data(guard, "BOOL_true"), indent=16)
    return location_file(id_, label, image, elements, condition("BOOL-%s EQUAL 0" % guard, setup))


def market_file():
    return hidden_object_file(1201, "LOC_MARKET", "Market.jpg", MARKET_ITEMS, [(12010, "Awning.png", MARKET["awning"])],
                              12090, MARKET["exit"], 20012, 4)


# ---------------------------------------------------------------- map 20013 (close-up)

MAP = {  # relative to the map picture
    "harbour": (110, 400, 250, 500), "wreck": (360, 300, 480, 380), "cove": (150, 110, 290, 200),
    "temple": (640, 90, 790, 190), "forge_isle": (560, 420, 680, 500), "compass": (730, 410, 850, 530),
}
BLINK = {2101: "harbour", 2103: "wreck", 2104: "cove", 2105: "temple"}


def map_file():
    L = MAP
    go = lambda target: steps('<GoToLocation locationId="%d"/>' % target)  # noqa: E731
    temple_body = condition("BOOL-RUSTY_HELMET_CUTSCENE EQUAL 1", steps('<GoToLocation locationId="20018"/>', indent=16),
                            steps('<DisplayMessage messageLabel="MSG_TEMPLE_HIDDEN"/>', indent=16))
    elements = [
        area("InteractiveActionArea", 2101, L["harbour"], label="LBL_MAP_HARBOUR", extra='activeElementSubType="3" cursorId="1"', body=go(20012)),
        area("InteractiveActionArea", 2103, L["wreck"], label="LBL_MAP_WRECK", extra='activeElementSubType="3" cursorId="1"', body=go(20015)),
        area("InteractiveActionArea", 2104, L["cove"], label="LBL_MAP_COVE", extra='activeElementSubType="3" cursorId="1"', body=go(20016)),
        area("ConditionActionArea", 2105, L["temple"], label="LBL_MAP_TEMPLE", extra='activeElementSubType="2" cursorId="1"', body=temple_body),
        area("ActionArea", 2106, L["compass"], extra='cursorId="2"'),
    ]
    zoom = '    <PlaySfxOnZoomIn name="SFX_MAP_OPEN" loopCount="0"/>\n'
    return location_file(20013, "LOC_MAP", "Map.png", elements, geometry=(233, 84, 50, 900, 600), extra_children=zoom)


def blink_file():
    """Where the map marks the place the player is at: the middle of each place's area."""
    out = '<?xml version="1.0" ?>\n<BlinkCoordinates>\n'
    for area_id, name in sorted(BLINK.items()):
        x0, y0, x1, y1 = MAP[name]
        out += '    <Cordinates actionAreaId="%d" x="%d" y="%d"/>\n' % (area_id, (x0 + x1) // 2 - 20, (y0 + y1) // 2 - 20)
    return out + "</BlinkCoordinates>\n"


# ---------------------------------------------------------------- wreck 20015

WRECK = {"hull": (260, 300, 1060, 600), "hatch": (600, 370, 740, 440), "winch": (880, 240, 1010, 380),
         "buoy": (1200, 40, 1320, 380), "oar": (930, 400)}


def wreck_file():
    L = WRECK
    winch = steps(state(20015, 2504, False), '<PlaySfx name="SFX_WINCH" loopCount="1"/>', '<CollectItem itemId="9003"/>')
    elements = [
        anim(30102, (-200, 200), 5, "ANIMATION_STRIP", "FishA.xml"),
        anim(30120, (1450, 300), 5, "ANIMATION_STRIP", "FishB.xml"),
        anim(30123, (-350, 470), 5, "ANIMATION_STRIP", "FishC.xml"),
        area("ActionArea", 2501, L["hatch"], extra='type="UNLOCK_LOCATION_WITH_ITEM" itemId="9002" locationId="3006" message="MSG_HATCH_STUCK" cursorId="3"'),
        area("ActionArea", 2502, L["buoy"], extra='locationId="20013" cursorId="4"'),
        anim(2503, (560, 160), 6, "ANIMATION_XML", "Bubbles.xml"),
        area("InteractiveActionArea", 2504, L["winch"], extra='activeElementSubType="3" cursorId="3"', body=winch),
        item(9003, L["oar"], "Oar.png", label="ITEM_OAR", state=INACTIVE),
    ]
    sail = steps(set_data("GOT_9005", "BOOL_true"), '<GiveRewardItem itemId="9005" texture="Content/Images/Items/Reward_Sail.png"/>', indent=16)
    return location_file(20015, "LOC_WRECK", "Wreck.jpg", elements,
                         condition("BOOL-MG_3006_SOLVED EQUAL 1 AND BOOL-GOT_9005 EQUAL 0", sail))


# ---------------------------------------------------------------- cove 20016

COVE = {"fisher": (170, 300, 290, 540), "boat": (560, 380, 880, 600), "signpost": (1180, 350, 1290, 560), "crowbar": (980, 560)}


def cove_file():
    L = COVE
    fisher = steps('<StopSfx name="SFX_FOGHORN"/>', set_data("FISHER_TALKED", "BOOL_true"),
                   '<DisplayDialog dialogId="2" fileName="Content/Config/Dialogs/Fisher.xml"/>')
    boat_area = (L["boat"][0], L["boat"][1] + 120, L["boat"][2], L["boat"][3])
    elements = [
        anim(30097, (1400, 420), 5, "ANIMATION_STRIP", "FishA.xml"),
        anim(30100, (1500, 470), 5, "ANIMATION_STRIP", "FishB.xml"),
        anim(30121, (1700, 520), 5, "ANIMATION_STRIP", "FishC.xml"),
        anim(30098, (-200, 450), 5, "ANIMATION_STRIP", "FishA.xml"),
        anim(30122, (-400, 500), 5, "ANIMATION_STRIP", "FishC.xml"),
        anim(2603, (0, 180), 40, "ANIMATION_XML", "Fog.xml"),
        item(9002, L["crowbar"], "Crowbar.png", label="ITEM_CROWBAR"),
        area("ActionArea", 2601, boat_area, extra='type="TYPE_OPEN_LOCATION_WITH_MULTIPLE_ITEMS" locationId="20014" message="MSG_BOAT_NOT_READY" cursorId="3"',
             body='        <UnlockItem itemId="9003" unlockMessage="MSG_OAR_FITTED"/>\n'
                  '        <UnlockItem itemId="9005" unlockMessage="MSG_SAIL_FITTED"/>\n'),
        area("ActionArea", 2602, boat_area, state=HIDDEN, extra='type="OPEN_LOCATION_SIMPLE" locationId="20014" cursorId="1"'),
        area("InteractiveActionArea", 2604, L["fisher"], extra='activeElementSubType="3" cursorId="3"', body=fisher),
        area("ActionArea", 2605, L["signpost"], extra='locationId="20013" cursorId="4"'),
    ]
    boat_swap = steps(state(20016, 2601, False), state(20016, 2602, True), indent=16)
    horn = steps('<PlaySfx name="SFX_FOGHORN" loopCount="-1"/>', set_data("TIDE_LEVEL", "FLOAT_0.5"), indent=16)
    return location_file(20016, "LOC_COVE", "Cove.jpg", elements,
                         condition("BOOL-FORGE_REACHED EQUAL 1", boat_swap) + condition("BOOL-FISHER_TALKED EQUAL 0", horn))


# ---------------------------------------------------------------- forge 20014

FORGE = {"hearth": (100, 250, 380, 520), "anvil": (600, 380, 820, 520), "helmet": (620, 280, 800, 390),
         "door": (1140, 200, 1300, 540), "wallmap": (880, 230, 1020, 330)}


def forge_file():
    L = FORGE
    placed = ('<DisplayMessage messageLabel="MSG_PIECE_PLACED"/>', '<PlaySfx name="SFX_ANVIL"/>')
    anvil = (steps(*placed, item_id=9015) + steps(*placed, item_id=9016) +
             steps('<DisplayMessage messageLabel="MSG_ANVIL_NEEDS_PIECES"/>', item_id=-1))
    helmet = steps(set_data("RUSTY_HELMET_CUTSCENE", "BOOL_true"), '<JournalEntry entryId="6"/>', '<GoToLocation locationId="20017"/>')
    elements = [
        area("LockedActionArea", 4300, L["anvil"], extra='activeElementSubType="4" itemId="9015" cursorId="3" overParticle="Embers.xml"', body=anvil),
        area("InteractiveActionArea", 4301, L["helmet"], layer=2, state=HIDDEN,
             extra='activeElementSubType="3" cursorId="1" overParticle="HelmetGlow.xml"', body=helmet),
        area("ActionArea", 2401, L["door"], extra='type="OPEN_LOCATION_SIMPLE" locationId="20016" cursorId="1"'),
        area("ActionArea", 2402, L["wallmap"], extra='locationId="20013" cursorId="4"'),
        anim(2403, (L["hearth"][0] + 20, L["hearth"][1] + 60), 3, "ANIMATION_XML", "Fire.xml"),
    ]
    arrive = steps(set_data("FORGE_REACHED", "BOOL_true"), set_data("VOYAGE_STAGE", "INTEGER_2"),
                   '<DisplayMessage messageLabel="MSG_FORGE_ARRIVE"/>', indent=16)
    return location_file(20014, "LOC_FORGE", "Forge.jpg", elements, condition("BOOL-FORGE_REACHED EQUAL 0", arrive))


# ---------------------------------------------------------------- temple 20018

TEMPLE = {"door": (610, 250, 760, 470), "mapstone": (1230, 40, 1340, 150), "rubble": (40, 440), "home": (60, 480, 340, 640),
          "statue": (1030, 240, 1130, 480), "brazier": (460, 330, 560, 470), "banner": (400, 140), "bowl": (790, 450, 880, 490),
          "boat": (1060, 470, 1340, 650)}


STATUE_GLOW = (160, 320)  # the glow the statue's step plays over it, at the statue's top left - (30, 40)


def statue_glow_scene():
    """A non-looping key-frame scene: the glow rises and fades (its end frees the step)."""
    w, h = STATUE_GLOW
    key = ('    <KeyFrame TimeStamp="%d" TypeInterpolator="0" Type="0" x="0" y="0" z="0" ScaleX="100" ScaleY="100" Angle="0" '
           'Red="255" Green="255" Blue="255" Alpha="%d"/>\n')
    return ('<?xml version="1.0" ?>\n<Scene name="StatueGlow" loop="0" length="1600">\n  <Screen Width="%d" Height="%d"/>\n'
            '  <Object file="StatueGlow.png" type="0">\n' % (w, h) + key % (0, 0) + key % (600, 255) + key % (1600, 0) +
            '  </Object>\n</Scene>\n')


def temple_file():
    L = TEMPLE
    statue = steps('<PlayAnimation animationId="70001" animFileName="Anims/StatueGlow.xml" layer="40" x="%d" y="%d" actionAreaToDisableId="2805"/>'
                   % (L["statue"][0] - 30, L["statue"][1] - 40), '<PlaySfx name="SFX_CHIME"/>', '<JournalEntry entryId="4" showPopUp="1"/>')
    brazier = steps('<PlayAnimationOnActiveElement animationId="2806" actionAreaToDisableId="2807"/>',
                    '<DisplayMessage messageLabel="MSG_BRAZIER_LIT"/>')
    boat_area = (L["boat"][0], L["boat"][1] + 90, L["boat"][2], L["boat"][3])
    elements = [
        area("ActionArea", 2801, L["door"], extra='type="OPEN_LOCATION_SIMPLE" locationId="1202" cursorId="1" overParticle="DoorGlow.xml"'),
        area("ActionArea", 2802, L["mapstone"], extra='locationId="20013" cursorId="4"'),
        item(2803, L["rubble"], "Rubble.png", layer=5, state=INACTIVE),
        area("ActionArea", 2804, L["home"], label="LBL_SAIL_HOME", extra='type="OPEN_LOCATION_SIMPLE" locationId="999777" cursorId="1"'),
        area("InteractiveActionArea", 2805, L["statue"], extra='activeElementSubType="3" cursorId="3"', body=statue),
        anim(2806, (L["brazier"][0] - 20, L["brazier"][1] - 80), 6, "ANIMATION_XML", "Brazier.xml"),
        area("InteractiveActionArea", 2807, L["brazier"], extra='activeElementSubType="3" cursorId="3"', body=brazier),
        anim(2808, L["banner"], 4, "ANIMATION_XML", "Banner", label="Anims/Banner.xml"),
        area("ActionArea", 2809, L["bowl"], extra='type="TYPE_UNLOCK_LOCATION_WITH_MULTIPLE_ITEMS" message="MSG_BOWL" cursorId="3"',
             body='        <UnlockItem itemId="9020" unlockMessage="MSG_COIN_OFFERED"/>\n'),
        area("InteractiveActionArea", 2810, boat_area, extra='activeElementSubType="3" cursorId="1"',
             body=steps('<GoToLocation locationId="20019"/>')),
    ]
    arrive = steps(set_data("TEMPLE_VISITED", "BOOL_true"), set_data("VOYAGE_STAGE", "INTEGER_3"), set_data("LAST_SHRINE", "STRING_temple"),
                   '<JournalEntry entryId="3" showVideoPopUp="1" highlightJournalBtn="1"/>', indent=16)
    coin = condition("BOOL-GOT_9020 EQUAL 0",
                     steps(state(20018, 2803, False), state(20018, 2801, False), set_data("GOT_9020", "BOOL_true"),
                           '<GiveRewardItem itemId="9020" texture="Content/Images/Items/Reward_Coin.png"/>',
                           '<JournalEntry entryId="5" lounchJournal="1"/>', indent=24), indent=16)
    return location_file(20018, "LOC_TEMPLE", "Temple.jpg", elements,
                         condition("BOOL-TEMPLE_VISITED EQUAL 0", arrive) + condition("BOOL-HO_1202_FINISHED EQUAL 1", coin))


# ---------------------------------------------------------------- temple hall 1202 (hidden objects)

HALL_ITEMS = [
    (12101, "HO_VASE", lambda w, h: it.vase(w, h), (64, 80), (190, 300)),
    (12102, "HO_VASE", lambda w, h: it.vase(w, h, 1), (54, 66), (1040, 560)),
    (12103, "HO_MASK", it.mask, (70, 80), (640, 200)),
    (12104, "HO_SCROLL", it.scroll, (90, 50), (540, 560)),
    (12105, "HO_DAGGER", it.dagger, (30, 90), (900, 300)),
    (12106, "HO_RING", it.ring, (34, 34), (700, 460)),
    (12107, "HO_RING", it.ring, (30, 30), (310, 620)),
    (12108, "HO_RING", it.ring, (32, 32), (1160, 440)),
    (12109, "HO_FEATHER", it.feather, (40, 80), (420, 320)),
    (12110, "HO_SKULL", it.skull, (60, 64), (1110, 330)),
    (12111, "HO_LAMP", it.oil_lamp, (80, 54), (740, 588)),  # clear of the find list panel
]
HALL = {"exit": (1180, 560, 1366, 700), "cloth": (580, 0), "pillar": (1250, 0)}


def hall_file():
    return hidden_object_file(1202, "LOC_TEMPLE_HALL", "TempleHall.jpg", HALL_ITEMS,
                              [(12113, "Cloth.png", HALL["cloth"]), (12114, "Pillar.png", HALL["pillar"])], 12190, HALL["exit"], 20018, 5)


# ---------------------------------------------------------------- the journey

JOURNEY_ENTRIES = [
    (20012, "WorldLocation", "Content/Locations/Harbour/", "Harbour.xml", ""),
    (1201, "HiddenObjectLocation", "Content/Locations/Market/", "Market.xml", ' cameFromLocationId="20012"'),
    (20013, "PopUpLocation", "Content/Locations/Map/", "Map.xml", ""),
    (3005, "MgSliderPuzzle", "Content/MiniGames/Slider/", "Slider.xml", ""),
    (20015, "ShipWreck", "Content/Locations/Wreck/", "Wreck.xml", ""),
    (3006, "MgSwapElements", "Content/MiniGames/Pins/", "Pins.xml", ""),
    (20016, "VellowaysFavoriteSpot", "Content/Locations/Cove/", "Cove.xml", ""),
    (20014, "AsgardForge", "Content/Locations/Forge/", "Forge.xml", ""),
    (20017, "CutScene", "Content/CutScenes/Storm/", "Storm.xml", ""),
    (20018, "WorldLocation", "Content/Locations/Temple/", "Temple.xml", ""),
    (1202, "HiddenObjectLocation", "Content/Locations/TempleHall/", "TempleHall.xml", ' cameFromLocationId="20018"'),
    (20019, "CutScene", "Content/CutScenes/Epilogue/", "Epilogue.xml", ""),
]


def journey_file():
    out = '<?xml version="1.0" ?>\n<!-- The voyage, place by place. A new game starts at the harbour (20012). -->\n'
    out += '<Journey goalListFile="Content/Config/Goals.xml">\n'
    for id_, kind, path, name, extra in JOURNEY_ENTRIES:
        out += '    <Location id="%d" type="%s" path="%s" fileName="%s"%s/>\n' % (id_, kind, path, name, extra)
    return out + "</Journey>\n"


# ---------------------------------------------------------------- writing

STORY_ITEMS = {  # inventory id -> (name, drawer)
    9001: ("Rope", it.rope), 9002: ("Crowbar", it.crowbar), 9003: ("Oar", it.oar), 9005: ("Sail", it.sail),
    9015: ("AnvilA", lambda w, h: it.anvil_piece(w, h, "A")), 9016: ("AnvilB", lambda w, h: it.anvil_piece(w, h, "B")),
    9020: ("Coin", it.coin),
}


def write_text(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="ascii", newline="\n") as f:
        f.write(text)
    os.replace(tmp, path)


def main():
    folder = lambda name: os.path.join(LOCATIONS, name)  # noqa: E731
    # backgrounds: opaque, so JPEG keeps the content small
    for name, drawer, layout in (("Harbour", scenes.harbour, HARBOUR), ("Market", scenes.market, MARKET),
                                 ("Wreck", scenes.wreck, WRECK), ("Cove", scenes.cove, COVE), ("Forge", scenes.forge, FORGE),
                                 ("Temple", scenes.temple, TEMPLE), ("TempleHall", scenes.temple_hall, HALL)):
        d.save_jpeg(drawer(layout), os.path.join(folder(name), name + ".jpg"), quality=86)
    d.save_png(scenes.map_picture(MAP), os.path.join(folder("Map"), "Map.png"))

    # scene items
    d.save_png(it.rope(90, 70), os.path.join(folder("Harbour"), "Rope.png"))
    d.save_png(it.crates_fg(240, 150), os.path.join(folder("Harbour"), "Crates_Fg.png"))
    d.save_png(it.crowbar(120, 50), os.path.join(folder("Cove"), "Crowbar.png"))
    d.save_png(it.oar(110, 90), os.path.join(folder("Wreck"), "Oar.png"))
    d.save_png(it.rubble(300, 200), os.path.join(folder("Temple"), "Rubble.png"))
    glow = d.radial(STATUE_GLOW[0], STATUE_GLOW[1], (STATUE_GLOW[0] / 2, STATUE_GLOW[1] * 0.45), STATUE_GLOW[0] * 0.55,
                    (255, 236, 150, 200), (255, 220, 120, 0))
    d.save_png(glow, os.path.join(folder("Temple"), "Anims", "StatueGlow.png"))
    write_text(os.path.join(folder("Temple"), "Anims", "StatueGlow.xml"), statue_glow_scene())
    d.save_png(it.awning(1366, 96), os.path.join(folder("Market"), "Awning.png"))
    for i, _, drawer, (w, h), _ in MARKET_ITEMS:
        d.save_png(drawer(w, h), os.path.join(folder("Market"), "Item_%d.png" % i))
    for i, _, drawer, (w, h), _ in HALL_ITEMS:
        d.save_png(drawer(w, h), os.path.join(folder("TempleHall"), "Item_%d.png" % i))
    d.save_png(scenes.hanging_cloth(200, 150), os.path.join(folder("TempleHall"), "Cloth.png"))
    d.save_png(scenes.pillar_front(100, 620), os.path.join(folder("TempleHall"), "Pillar.png"))

    # inventory and reward pictures
    for _, (name, drawer) in sorted(STORY_ITEMS.items()):
        d.save_png(it.inv_icon(drawer, 64), os.path.join(ITEMS, "Inv_%s.png" % name))
        d.save_png(it.reward_picture(drawer, 128), os.path.join(ITEMS, "Reward_%s.png" % name))

    for name, text in (("Harbour", harbour_file()), ("Market", market_file()), ("Map", map_file()), ("Wreck", wreck_file()),
                       ("Cove", cove_file()), ("Forge", forge_file()), ("Temple", temple_file()), ("TempleHall", hall_file())):
        write_text(os.path.join(folder(name), name + ".xml"), text)
    write_text(os.path.join("Content", "Config", "BlinkCoordinates.xml"), blink_file())
    write_text(JOURNEY, journey_file())


if __name__ == "__main__":
    main()
