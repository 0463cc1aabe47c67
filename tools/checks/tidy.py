#!/usr/bin/env python3
"""Runs clang-tidy (the checks of .clang-tidy) over the project's own sources
in a build tree's compile_commands.json, several files at a time.

    python3 tools/checks/tidy.py BUILD_TREE [--jobs N] [--werror] [--checks C] [PATH_REGEX]

Only files of the source tree under src/, tests/, bench/ and tools/ are
checked: moc's and the other generated sources of the build tree are not.
A warning in a header is printed once, however many files include it.
Exit status 1 on a compiler error, and with --werror on any warning.
"""
import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FOLDERS = ("src", "tests", "bench", "tools")
TIDY = os.environ.get("CLANG_TIDY", "clang-tidy-14")
DIAGNOSTIC = re.compile(r"^(/[^:]+):(\d+):(\d+): (warning|error): (.*)$")


def project_sources(build_tree, path_regex):
    with open(os.path.join(build_tree, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    build = os.path.realpath(build_tree) + os.sep
    wanted = re.compile(path_regex) if path_regex else None
    files = set()
    for entry in entries:
        path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        relative = os.path.relpath(path, ROOT)
        if path.startswith(build) or relative.split(os.sep)[0] not in FOLDERS:
            continue
        if wanted and not wanted.search(relative):
            continue
        files.add(path)
    return sorted(files)


def tidy(build_tree, checks, path):
    header_filter = "^" + re.escape(ROOT) + "/(" + "|".join(FOLDERS) + ")/"
    # The compilers' own warnings are the builds' business (gcc in the release
    # and sanitizer trees, clang in the fuzz tree); here only the checks count.
    command = [TIDY, "-p", build_tree, "--quiet", "--header-filter=" + header_filter, "--extra-arg=-w"]
    if checks:
        command.append("--checks=" + checks)
    start = time.monotonic()
    run = subprocess.run(command + [path], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, check=False)
    return path, run.returncode, run.stdout, time.monotonic() - start


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build_tree")
    parser.add_argument("path_regex", nargs="?", help="only the files whose path (from the root) matches")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--werror", action="store_true", help="fail on any warning")
    parser.add_argument("--checks", help="checks on top of .clang-tidy's, e.g. -*,bugprone-branch-clone")
    args = parser.parse_intermixed_args()

    files = project_sources(args.build_tree, args.path_regex)
    if not files:
        print("tidy: no source of the project in " + args.build_tree + "/compile_commands.json")
        return 1
    start = time.monotonic()
    seen = set()
    warnings = errors = 0
    seconds_by_folder = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for path, status, output, seconds in pool.map(lambda p: tidy(args.build_tree, args.checks, p), files):
            folder = os.path.relpath(path, ROOT).split(os.sep)[0]
            seconds_by_folder[folder] = seconds_by_folder.get(folder, 0) + seconds
            shown = []
            showing = False
            for line in output.splitlines():
                match = DIAGNOSTIC.match(line)
                if match:
                    key = match.group(1, 2, 3, 5)
                    showing = key not in seen
                    seen.add(key)
                    if showing:
                        if match.group(4) == "warning":
                            warnings += 1
                        else:
                            errors += 1
                if showing and not re.match(r"^\d+ warnings? (and \d+ errors? )?generated\.$", line):
                    shown.append(line)
            if status != 0 and not shown:
                shown.append("clang-tidy failed on " + path + " (" + str(status) + "):")
                shown.extend(output.splitlines())
                errors += 1
            if shown:
                print("\n".join(shown), flush=True)
    seconds = time.monotonic() - start
    per_folder = ", ".join(f"{folder} {s:.0f} s" for folder, s in sorted(seconds_by_folder.items()))
    print(f"tidy: {len(files)} files, {warnings} warnings, {errors} errors, {seconds:.0f} s with {args.jobs} jobs"
          f" (clang-tidy time per folder: {per_folder})")
    return 1 if errors or (args.werror and warnings) else 0


if __name__ == "__main__":
    sys.exit(main())
