#!/usr/bin/env python3
"""Pixel maths for the window tests, in the interface's own units.

The interface is laid out on 1280 x 1920 units, origin at the centre, y up. The window shows
it fitted to its height and, on screens narrower than 2:3, shrunk further to the width, so one
unit is HEIGHT / 1920 * min(1.5 * WIDTH / HEIGHT, 1) pixels. Screenshots are of the window
alone. ImageMagick crops and decodes; this script only counts.

  pixels.py point W H UX UY                        window pixel of a layout point
  pixels.py color IMG W H UX UY HALF RGB TOL FRAC  does FRAC of the square of half side HALF
                                                   units lie within TOL of RGB (r,g,b)?
  pixels.py changed IMG_A IMG_B W H UX UY HW HH TOL FRAC
                                                   do FRAC of the rectangle's pixels differ by
                                                   more than TOL between the two pictures?
  pixels.py button IMG W H                         window pixel of the centre of a message
                                                   box's button: the box of what is not its
                                                   background in the picture's lower half
Each check prints one line of what it saw and exits 0 when it holds, 1 when it does not.
"""
import subprocess
import sys


def unit(width, height):
    return height / 1920.0 * min(1.5 * width / height, 1.0)


def point(width, height, ux, uy):
    u = unit(width, height)
    return round(width / 2.0 + ux * u), round(height / 2.0 - uy * u)


def box(width, height, ux, uy, half_w, half_h):
    """The rectangle around a layout point, clipped to the window: x, y, w, h in pixels."""
    u = unit(width, height)
    cx, cy = point(width, height, ux, uy)
    left = max(0, round(cx - half_w * u))
    top = max(0, round(cy - half_h * u))
    right = min(width, round(cx + half_w * u) + 1)
    bottom = min(height, round(cy + half_h * u) + 1)
    return left, top, max(1, right - left), max(1, bottom - top)


def read_pixels(image, rect):
    x, y, w, h = rect
    ppm = subprocess.run(
        ["convert", image, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-depth", "8", "ppm:-"],
        check=True, capture_output=True).stdout
    # Binary PPM: "P6", width, height, maxval, then the samples.
    fields, rest = [], ppm
    while len(fields) < 4:
        rest = rest.lstrip()
        end = next(i for i, c in enumerate(rest) if chr(c).isspace())
        fields.append(rest[:end])
        rest = rest[end:]
    data = rest[1:]
    return [tuple(data[i:i + 3]) for i in range(0, len(data) - 2, 3)]


def near(a, b, tol):
    return all(abs(p - q) <= tol for p, q in zip(a, b))


def mean(pixels):
    n = max(1, len(pixels))
    return tuple(round(sum(p[i] for p in pixels) / n) for i in range(3))


def check_color(args):
    image, width, height = args[0], int(args[1]), int(args[2])
    ux, uy, half = float(args[3]), float(args[4]), float(args[5])
    want = tuple(int(v) for v in args[6].split(","))
    tol, frac = int(args[7]), float(args[8])
    pixels = read_pixels(image, box(width, height, ux, uy, half, half))
    share = sum(near(p, want, tol) for p in pixels) / max(1, len(pixels))
    print(f"{share:.0%} of the pixels within {tol} of rgb{want} (mean rgb{mean(pixels)})")
    return share >= frac


def check_changed(args):
    first, second, width, height = args[0], args[1], int(args[2]), int(args[3])
    ux, uy, half_w, half_h = (float(v) for v in args[4:8])
    tol, frac = int(args[8]), float(args[9])
    rect = box(width, height, ux, uy, half_w, half_h)
    a, b = read_pixels(first, rect), read_pixels(second, rect)
    share = sum(not near(p, q, tol) for p, q in zip(a, b)) / max(1, len(a))
    print(f"{share:.1%} of the pixels changed by more than {tol}")
    return share >= frac


def button(image, width, height):
    pixels = read_pixels(image, (0, 0, width, height))
    counts = {}
    for p in pixels:
        counts[p] = counts.get(p, 0) + 1
    background = max(counts, key=counts.get)
    drawn = [(i % width, i // width) for i, p in enumerate(pixels)
             if i // width >= height // 2 and not near(p, background, 8)]
    if not drawn:
        return None
    xs, ys = [x for x, _ in drawn], [y for _, y in drawn]
    return (min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    command, args = argv[1], argv[2:]
    if command == "point":
        print(*point(int(args[0]), int(args[1]), float(args[2]), float(args[3])))
        return 0
    if command == "button":
        found = button(args[0], int(args[1]), int(args[2]))
        if found is None:
            print("no button in the lower half of the picture")
            return 1
        print(*found)
        return 0
    checks = {"color": check_color, "changed": check_changed}
    if command not in checks:
        print(__doc__)
        return 2
    return 0 if checks[command](args) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
