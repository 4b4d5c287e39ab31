"""Three neighbours in conversation. All face right; mirror one to turn it round."""

from _village_pen import document, dot, line, oval, put, rod, shadow, shape, wash
from drawing.palette import BRICK, CREAM, GOLD, LAPIS, OUTLINE, RED, ROSE, TURQUOISE, WOOD

SKIN = "#f3c394"
HAIR = "#38261c"
BOX = (-42, -136, 92, 150)


def face():
    return (oval(2, -101, 16, 17, SKIN, OUTLINE, 2.2)
            + "".join(oval(x, -102, 1.9, 2.6, HAIR) + dot(x - 0.5, -103, 0.7, "#fff") for x in (-2, 10))
            + oval(-6, -96, 3.4, 2.2, RED.light, alpha=0.55)
            + oval(13.5, -96, 2.6, 2.2, RED.light, alpha=0.55)
            + line("M-5 -107q3 -2 6 0M7 -107q3 -2 6 0", HAIR, 1.3)
            + line("M5 -100q3 3 0 4", BRICK.mid, 1.3))


def smile():
    return shape("M0 -93q5 1 9 0q-1 5 -4.5 5t-4.5 -5Z", RED.dark, width=1)


def arm(path, sleeve, hand):
    return rod(path, sleeve, 8) + dot(*hand, 4.4, SKIN, OUTLINE, 1.6)


def shoes(colour):
    return oval(-6, -2, 8, 4, colour, OUTLINE) + oval(11, -1, 8, 4, colour, OUTLINE)


def trousers(colour):
    return shape("M-15 -46H16L16 -5H4L1 -28L-2 -5H-14Z", colour, width=2.4)


def elder():
    coat = shape("M-11 -84Q-21 -78 -20 -26H-4L1 -80L7 -26H20Q21 -78 12 -84Z", "#94704a", width=2.4)
    beard = (shape("M-14 -101Q-10 -92 3 -95Q15 -94 18 -101C20 -72 -14 -72 -14 -101Z", "#f4f1ea", width=1.8)
             + line("M0 -90q4 3 8 0", RED.dark, 1.8))
    return (trousers("#4a4a58")
            + shoes(CREAM.light)
            + shape("M-10 -84H11V-38H-10Z", CREAM.light)
            + line("M-6 -50H8", "#3f9160", 8)
            + coat
            + rod("M31 0V-54q0 -8 -8 -6", WOOD.mid, 3, edge=1.4)
            + arm("M14 -76Q18 -60 26 -60", "#94704a", (29, -60))
            + arm("M-14 -76Q-24 -58 -12 -54", "#a8845a", (-8, -54))
            + "".join(dot(-8 + x, y, 1.8, TURQUOISE.mid, OUTLINE, 0.6)
                      for x, y in ((-2, -47), (-2, -43), (1, -40), (3, -44), (3, -48)))
            + face()
            + beard
            + shape("M-15 -109C-17 -136 20 -136 18 -110Q2 -115 -15 -109Z", "#6a4a32", width=2.2)
            + line("M-9 -118q2 -7 9 -8", "#94704a", 2.5))


def woman():
    skirt = (shape("M-12 -56Q-24 -30 -28 -9Q0 3 29 -9Q24 -30 13 -56Z", RED.mid, width=2.4)
             + line("M-25 -14Q0 -3 26 -14", GOLD.mid, 3.5)
             + line("M-23 -21Q0 -11 24 -21", LAPIS.mid, 3)
             + line("M-8 -42l-4 17M9 -42l4 17", RED.dark, 1.4))
    scarf = shape("M2 -125C-24 -125 -21 -96 -18 -86L-25 -66Q-10 -66 3 -74L12 -66Q24 -84 22 -102Q21 -125 2 -125Z",
                  CREAM.light, width=2.4)
    flowers = "".join(dot(x, y, 2.3, ROSE.mid) + dot(x + 2.6, y + 1.6, 1.2, "#4e9039")
                      for x, y in ((-11, -117), (1, -122), (12, -119), (-18, -72), (-10, -78), (-14, -86), (11, -76)))
    basket = ("".join(dot(x, y, 5, RED.mid, RED.dark, 1.2) for x, y in ((-30, -46), (-18, -46), (-24, -49)))
              + shape("M-38 -44H-10Q-12 -28 -24 -28T-38 -44Z", WOOD.light, width=2)
              + line("M-35 -39h22M-32 -34h16", WOOD.dark, 1.2))
    return (shoes(OUTLINE)
            + skirt
            + arm("M11 -74Q24 -60 31 -75", TURQUOISE.mid, (33, -80))
            + shape("M-12 -82H13L17 -44Q0 -38 -16 -44Z", TURQUOISE.mid, width=2.4)
            + line("M2 -68V-44", GOLD.light, 2)
            + basket
            + arm("M-13 -74Q-25 -64 -22 -56", TURQUOISE.mid, (-21, -52))
            + scarf
            + face()
            + smile()
            + wash("M-13 -106Q-8 -120 3 -118Q15 -118 17 -106Q8 -109 3 -114Q-3 -108 -13 -106Z", HAIR)
            + flowers)


def young_man():
    vest = shape("M-11 -85Q-18 -78 -16 -44H-2V-70ZM12 -85Q19 -78 17 -44H6V-70Z", LAPIS.mid, width=2)
    tea = (oval(0, 0, 8, 2.2, "#fff", OUTLINE, 1.2)
           + shape("M-3 -1q2 -5 -1 -11h8q-3 6 -1 11Z", "#c4501f", width=1.2)
           + line("M0 -16q-3 -3 0 -6t0 -6", "#fff", 1.5, 0.8))
    return (trousers("#35323c")
            + shoes(CREAM.light)
            + arm("M13 -77Q20 -58 30 -65", CREAM.light, (33, -66))
            + put(tea, 34, -71)
            + shape("M-12 -86H13L16 -42H-15Z", CREAM.light, width=2.2)
            + vest
            + rod("M-13 -44Q1 -41 14 -44M-8 -42l-2 11", GOLD.mid, 5, edge=1.5)
            + arm("M-14 -77Q-33 -62 -20 -52", CREAM.light, (-17, -50))
            + face()
            + smile()
            + wash("M5 -96q-6 -2 -9 4q6 0 9 -2q3 2 9 1q-3 -5 -9 -3Z", HAIR)
            + shape("M-14 -98Q-20 -116 -6 -119H12Q20 -116 18 -106Q4 -114 -9 -109Z", HAIR, width=1.6)
            + shape("M-14 -114C-13 -135 17 -135 17 -115Q2 -119 -14 -114Z", "#dcc08c", width=2.2))


def sprites():
    for number, draw in enumerate((elder, woman, young_man), 1):
        yield f"village/Villager{number}", document(BOX, shadow(9, 0, 36, 12) + draw(), density=1.4)
