"""Who is who: the look and the prop of every role, townsman and troop. docs/content.md says what they do."""

from kit.palette import BRASS, GUNMETAL, KHAKI, LEATHER, OLIVE, RED

from . import props, rigs
from .look import (BLUE, BROWN, CHESTNUT, EARTH, GREY, INDIGO, LINEN, MOSS, MUSTARD, PALE, PLUM, ROSE, SNOW, SOOT, TAN,
                   TEAL, Look)
from .rigs import GunCrew, Mounted, OnFoot

SOLDIER = Look(hat="cap")
GIRL = Look(skin=PALE, jaw="fine", eyes="lashes", hair="bob", girth=0.9)
FOE = Look(eyes="glaring", mouth="frown", hat="kepi", coat=MUSTARD, trim="#7c2f2a")
BANDIT = FOE.but(skin=TAN, hat="band", hat_colour=PLUM, cut="vest", coat=EARTH, trousers=SOOT, trim=PLUM)
MILITIAMAN = FOE.but(eyes="sly", hat="cap", coat=SOOT, trim=MUSTARD)
OFFICER = FOE.but(hat="peaked", cut="greatcoat", coat="#8f7f36", jaw="square")

# By shape. Odd shapes are men; 1 and 6 are strong, 2 and 3 nimble, 4 and 5 clever.
ROLES = {
    1: OnFoot(Look(skin=TAN, jaw="square", eyes="keen", mouth="grin", hair="spiky", hat="band", hat_colour=RED,
                   cut="vest", coat=INDIGO, girth=1.1), props.BROADSWORD),
    2: OnFoot(GIRL.but(hair="braids", hat="cap", gear=("holster",)), props.PISTOL),
    3: OnFoot(SOLDIER.but(hair="spiky", mouth="smirk", gear=("bandolier", "pack")), props.RIFLE),
    4: OnFoot(GIRL.but(hair_colour=CHESTNUT, hat="beret", cut="greatcoat", coat=TEAL, trim=LINEN), props.BOOK),
    5: OnFoot(Look(skin=PALE, jaw="fine", hair="parted", marks=("glasses",), cut="greatcoat", coat=MOSS,
                   gear=("scarf",)), props.MAP),
    6: OnFoot(GIRL.but(hair="ponytail", mouth="grin", cut="jacket", coat="#c4483c", trousers=INDIGO, trim=BRASS),
              props.SPEAR),
}

# CityNpc0 onwards, by head.
BASE_PEOPLE = {
    2307: OnFoot(GIRL.but(hair="bun", mouth="laugh", cut="blouse", coat="#c4483c", trousers=SOOT, trim=BRASS),
                 props.JUG),
    2303: OnFoot(SOLDIER.but(jaw="square", marks=("glasses",), cut="greatcoat", gear=("holster",)), props.MAP),
    2301: OnFoot(Look(eyes="merry", hair="bald", hair_colour=SNOW, beard="sage", marks=("wrinkles",), cut="gown",
                      coat=INDIGO, trim=BRASS), props.LANTERN),
    2302: OnFoot(GIRL.but(hair="braids", mouth="laugh", marks=("freckles",), cut="blouse", coat=TEAL, trousers=INDIGO,
                          gear=("satchel",))),
    2304: OnFoot(Look(skin=BROWN, jaw="square", eyes="keen", mouth="grin", beard="full", hat="goggles", cut="apron",
                      trim=LEATHER, girth=1.2), props.HAMMER),
    2305: OnFoot(Look(jaw="plump", eyes="merry", beard="droop", hat="skullcap", hat_colour=SOOT, cut="gown", coat=PLUM,
                      trim=BRASS, girth=1.25), props.ABACUS),
    2306: OnFoot(GIRL.but(hat="cap", hat_colour=BLUE, cut="greatcoat", coat=LINEN, trousers=BLUE, trim=BLUE,
                          gear=("satchel",)), props.MEDICINE),
}

# heroMC0 onwards. The field shows every hero of a troop kind as its model, so a hero's heads and his figure on the
# hero screen wear what the model wears (crowd.py).
HERO_TROOPS = [
    OnFoot(Look(eyes="keen", mouth="firm", hat="straw", gear=("cape",), trim=MOSS), props.SNIPER_RIFLE),
    OnFoot(Look(skin=TAN, jaw="square", eyes="keen", mouth="grin", hat="towel", cut="vest", girth=1.1),
           props.BROADSWORD),
    # Also the model of the women's troops.
    OnFoot(GIRL.but(hair="bob", hat="cap", cut="greatcoat", gear=("holster", "satchel")), props.PISTOL),
    OnFoot(Look(jaw="square", eyes="keen", mouth="grin", marks=("stubble",), hat="fur", gear=("bandolier",),
                girth=1.15), props.MACHINE_GUN),
    OnFoot(SOLDIER.but(gear=("pack",)), props.FIXED_BAYONET),
]

_HELMETED = FOE.but(hat="helmet", hat_colour="#7b7436")

# EnemyMC0 onwards.
ENEMY_TROOPS = [
    OnFoot(BANDIT.but(hair="spiky", marks=("scar",), mouth="grin"), props.BROADSWORD),
    OnFoot(BANDIT.but(hat="kerchief", eyes="sly", beard="droop", jaw="fine"), props.SPEAR),
    OnFoot(BANDIT.but(hat="", hair="bald", beard="goatee", gear=("bandolier",)), props.MUSKET),
    OnFoot(BANDIT.but(hat="fur", hat_colour=SOOT, beard="full", marks=("patch",), mouth="grin", gear=("cape",),
                      girth=1.25), props.CLUB),
    OnFoot(MILITIAMAN, props.RIFLE),
    OnFoot(MILITIAMAN.but(hat="peaked", jaw="plump", beard="droop", gear=("holster",), girth=1.25), props.PISTOL),
    OnFoot(MILITIAMAN.but(hat="fedora", hat_colour=KHAKI, cut="vest", marks=("shades",), mouth="smirk", jaw="fine"),
           props.PISTOL),
    OnFoot(FOE.but(hat="band", hat_colour=LINEN, cut="jacket", jaw="square", mouth="shout"), props.SABRE),
    OnFoot(FOE.but(gear=("pack",)), props.FIXED_BAYONET),
    OnFoot(_HELMETED.but(gear=("bandolier",), marks=("stubble",)), props.MACHINE_GUN),
    GunCrew(_HELMETED.but(jaw="square", beard="moustache"), rigs.HEAVY_MACHINE_GUN),
    Mounted(FOE.but(skin=TAN), props.SABRE),
    Mounted(OFFICER.but(beard="moustache", gear=("cape",)), props.SABRE, "#ddd6c8", "#77726c"),
    GunCrew(FOE.but(jaw="fine", eyes="sly"), rigs.mortar(OLIVE)),
    GunCrew(_HELMETED.but(jaw="plump"), rigs.field_gun("#77803f")),
    GunCrew(_HELMETED.but(beard="full", girth=1.2), rigs.field_gun("#667078", 40, 8)),
    OnFoot(FOE.but(hat_colour=LINEN, eyes="round", marks=("glasses",), cut="apron", trim=LINEN, gear=("satchel",)),
           props.MEDICINE),
    OnFoot(FOE.but(jaw="plump", eyes="sly", gear=("crate",), girth=1.2), props.CLUB),
    OnFoot(FOE.but(hat="lamp", hat_colour=GUNMETAL, mouth="grin", gear=("pack",)), props.GRENADE),
    OnFoot(FOE.but(hat_colour=MOSS, eyes="sly", mouth="firm", jaw="fine", trim=OLIVE, gear=("cape",)),
           props.SNIPER_RIFLE),
    OnFoot(FOE.but(hat="goggles", mouth="grin", skin=TAN, gear=("tanks",)), props.FLAME_THROWER),
    OnFoot(FOE.but(eyes="round", marks=("freckles",), gear=("radio",)), props.PISTOL),
    OnFoot(FOE.but(hat="helmet", hat_colour=LINEN, jaw="square", trim=LINEN, gear=("holster",)), props.SUBMACHINE_GUN),
    OnFoot(OFFICER.but(beard="moustache", marks=("glasses",)), props.SABRE),
    OnFoot(OFFICER.but(coat=SOOT, hair_colour=GREY, beard="goatee", marks=("scar",), gear=("cape", "medals"),
                       girth=1.2), props.SABRE),
]

# MapNPC1 onwards.
AREA_PEOPLE = [
    OnFoot(Look(skin=TAN, eyes="merry", hair_colour=SNOW, beard="sage", marks=("wrinkles",), hat="towel", cut="jacket",
                coat=SOOT, trim=KHAKI), props.PIPE),
    OnFoot(Look(skin=BROWN, mouth="grin", marks=("stubble",), hat="straw", cut="vest", coat=EARTH, trousers=INDIGO),
           props.HOE),
    OnFoot(GIRL.but(jaw="round", hair="bun", hat="kerchief", hat_colour=INDIGO, cut="blouse", coat=ROSE,
                    trousers=INDIGO, trim=INDIGO, girth=1), props.BASKET),
    OnFoot(Look(jaw="plump", mouth="laugh", hair="tuft", marks=("freckles",), cut="jacket", coat=MOSS, gear=("scarf",),
                girth=0.85), props.PIKE),
    OnFoot(Look(eyes="keen", hat="towel", cut="jacket", gear=("bandolier",)), props.GROUNDED_RIFLE),
    OnFoot(Look(skin=BROWN, jaw="square", eyes="keen", hair="bald", beard="moustache", hat="band", hat_colour=LINEN,
                cut="apron", coat=SOOT, trim=EARTH, girth=1.2), props.HAMMER),
    OnFoot(Look(skin=PALE, jaw="fine", hair="parted", marks=("glasses",), cut="gown", coat=INDIGO, trim=LINEN,
                gear=("scarf",)), props.BOOK),
    OnFoot(Look(jaw="plump", beard="goatee", hat="skullcap", hat_colour=SOOT, cut="gown", coat=TEAL, girth=1.15),
           props.ABACUS),
    OnFoot(Look(skin=BROWN, eyes="merry", hair_colour=GREY, beard="goatee", hat="straw", cut="vest", coat=TEAL,
                trim=KHAKI, gear=("cape",)), props.OAR),
    OnFoot(Look(skin=TAN, jaw="square", mouth="grin", marks=("stubble",), hat="lamp", hat_colour=EARTH, cut="jacket",
                coat=SOOT, trim=LINEN, gear=("scarf",)), props.PICK),
    OnFoot(GIRL.but(hair="buns", hat="nurse", cut="apron", trim=LINEN, gear=("satchel",)), props.MEDICINE),
    OnFoot(Look(skin=TAN, eyes="keen", beard="full", hair_colour=CHESTNUT, hat="fur", cut="greatcoat", coat=EARTH,
                trim=KHAKI, girth=1.1), props.MUSKET),
    *(OnFoot(ENEMY_TROOPS[n].look, prop) for n, prop in (
        (0, props.BROADSWORD), (3, props.CLUB), (4, props.GROUNDED_RIFLE), (6, props.PISTOL), (8, props.FIXED_BAYONET),
        (9, props.MACHINE_GUN), (14, props.SHELL), (23, props.SABRE), (24, props.SABRE))),
]

# What stands in while a figure's file loads.
RECRUIT = OnFoot(SOLDIER, props.RIFLE)
RAW_FOE = OnFoot(FOE, props.RIFLE)
PASSER_BY = OnFoot(Look(hat="straw", cut="jacket", coat=GREY, trim=KHAKI))

# The heads of the heroes come six to a block from 2601, and a block belongs to a model as the troop kinds' heads say:
# the model of head h is HERO_TROOPS[HERO_MODEL_OF_BLOCK[(h - FIRST_HERO_HEAD) // 6 % 5]].
FIRST_HERO_HEAD, HEADS_OF_A_BLOCK = 2601, 6
HERO_MODEL_OF_BLOCK = (1, 4, 2, 3, 0)

# MapNPC<n> speaks with head 2400 + n. The others who wear the same figure have a face of their own, by head (crowd.py).
FIRST_AREA_HEAD = 2401
SHARED_FIGURES = {
    1: (2426, 2451), 2: (2436, 2445, 2461), 3: (2429, 2433, 2440, 2447), 4: (2441, 2457), 5: (2432, 2435, 2452, 2471),
    6: (2456, 2467), 7: (2446, 2462), 8: (2453,), 9: (2439,), 11: (2473,), 12: (2466, 2472), 13: (2425, 2442),
    14: (2450, 2468), 15: (2427, 2428, 2430, 2448), 16: (2431, 2458),
    17: (2434, 2437, 2443, 2449, 2454, 2459, 2463, 2464, 2469), 18: (2444, 2474), 19: (2455, 2470),
    20: (2438, 2460, 2465, 2475),
}
