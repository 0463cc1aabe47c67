#!/usr/bin/env python3
"""Checks the target graph that `cmake --graphviz` wrote against the
program's architecture, and can write the picture's smaller graph.

    python3 tools/checks/target_graph.py TARGETS_DOT [--picture OUT_DOT]

The rules:
- no circle among the project's targets;
- a window library (setup_qt, evaluation_qt, app_qt) reaches no other window
  library, and the shared ui_qt reaches none: only klepotnik_program, the
  composition of the program, knows them all;
- no other library reaches two window libraries;
- a core library (*_core) reaches neither Qt nor a Qt library of the project,
  nor moc (Qt6::moc is an edge of every target that moc runs on).
"""
import argparse
import re
import sys

WINDOWS = ("setup_qt", "evaluation_qt", "app_qt")
SHARED = "ui_qt"
COMPOSER = "klepotnik_program"
NODE = re.compile(r'^\s*"(node\d+)" \[ label = "([^"]+)", shape = (\w+) \];')
EDGE = re.compile(r'^\s*"(node\d+)" -> "(node\d+)"(.*)$')


def read_graph(path):
    labels, shapes, edges = {}, {}, {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            node = NODE.match(line)
            if node:
                labels[node.group(1)] = node.group(2)
                shapes[node.group(2)] = node.group(3)
                continue
            edge = EDGE.match(line)
            # A test executable shows an edge to itself (gtest_discover_tests
            # runs it after the build): no link, left out.
            if edge and edge.group(1) in labels and edge.group(1) != edge.group(2):
                edges.setdefault(labels[edge.group(1)], set()).add(labels[edge.group(2)])
    return shapes, edges


def is_project(name, shapes):
    # Imported targets carry a namespace; plain libraries such as dl are of unknown kind.
    return "::" not in name and shapes.get(name) != "septagon"


def is_library(name, shapes):
    return is_project(name, shapes) and shapes.get(name) in ("octagon", "doubleoctagon", "tripleoctagon", "hexagon")


def reach(name, edges):
    seen, stack = set(), [name]
    while stack:
        for after in edges.get(stack.pop(), ()):
            if after not in seen:
                seen.add(after)
                stack.append(after)
    return seen


def find_circle(shapes, edges):
    state, path = {}, []

    def visit(name):
        state[name] = "open"
        path.append(name)
        for after in sorted(edges.get(name, ())):
            if not is_project(after, shapes):
                continue
            if state.get(after) == "open":
                return path[path.index(after):] + [after]
            if after not in state:
                circle = visit(after)
                if circle:
                    return circle
        path.pop()
        state[name] = "done"
        return None

    for name in sorted(shapes):
        if is_project(name, shapes) and name not in state:
            circle = visit(name)
            if circle:
                return circle
    return None


def faults(shapes, edges):
    found = []
    for name in WINDOWS + (SHARED, COMPOSER):
        if name not in shapes:
            found.append(f"{name} is not in the graph: the rules name targets that no longer exist")
    circle = find_circle(shapes, edges)
    if circle:
        found.append("circle: " + " -> ".join(circle))
    for name in sorted(shapes):
        if not is_library(name, shapes):
            continue
        windows = sorted(w for w in reach(name, edges) if w in WINDOWS and w != name)
        if name in WINDOWS + (SHARED,) and windows:
            found.append(f"{name} links the window library {', '.join(windows)}")
        elif name != COMPOSER and len(windows) > 1:
            found.append(f"{name} links the window libraries {', '.join(windows)}: only {COMPOSER} may")
        if name.endswith("_core"):
            qt = sorted(n for n in reach(name, edges) if n.startswith("Qt") or n.endswith("_qt"))
            if qt:
                found.append(f"{name} is a core library but links {', '.join(qt)}")
    return found


def write_picture(path, shapes, edges):
    """The program's own libraries and executable, and the libraries they link directly."""
    shown = sorted(n for n in shapes if is_library(n, shapes) or n == "klepotnik")
    with open(path, "w", encoding="utf-8") as f:
        f.write('digraph "Klepotnik" {\n  rankdir = BT;\n  node [ fontsize = "12" ];\n')
        outside = set()
        for name in shown:
            colour = "lightblue" if name.endswith("_qt") or name == COMPOSER else "white"
            f.write(f'  "{name}" [ shape = {shapes[name]}, style = filled, fillcolor = {colour} ];\n')
            for after in sorted(edges.get(name, ())):
                if after in shown:
                    f.write(f'  "{name}" -> "{after}";\n')
                elif (after.startswith("Qt6::") and after != "Qt6::moc") or after.startswith("SQLite::"):
                    outside.add(after)
                    f.write(f'  "{name}" -> "{after}" [ color = grey ];\n')
        for name in sorted(outside):
            f.write(f'  "{name}" [ shape = box, color = grey, fontcolor = grey30 ];\n')
        f.write("}\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("targets_dot")
    parser.add_argument("--picture", help="write the program's libraries as a smaller graph here")
    args = parser.parse_args()
    shapes, edges = read_graph(args.targets_dot)
    if args.picture:
        write_picture(args.picture, shapes, edges)
    found = faults(shapes, edges)
    for fault in found:
        print("target graph: " + fault)
    project = [n for n in shapes if is_project(n, shapes)]
    print(f"target graph: {len(project)} targets of the project, {len(found)} faults")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
