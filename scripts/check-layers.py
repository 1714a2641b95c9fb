#!/usr/bin/env python3
# Checks that the program's folders keep to their layers. Each top folder is one CMake library
# (kelvorn_<folder>; app/ holds the executable kelvorn) that links only folders below it, and
# every #include "…" of the folders' .cpp, .h and .ui files must name its folder ("core/Report.h";
# only generated ui_*.h and *.moc may be bare) and may name only its own folder or one its library
# links directly. Neither includes nor links may go round in a cycle, and no header in windows/ or
# app/ declares an extern variable at namespace scope (a window-owning global such as `MainWindow* mainWindow`).
#
# Prints the folder graph from the top layer down and fails (status 1) with one line per fault.
#
#     scripts/check-layers.py [project root]      (default: the folder above this script)
#
# The tests run it as the CTest test "layering".

import os
import posixpath
import re
import subprocess
import sys
from pathlib import Path

PREFIX = "kelvorn"
NOT_PROGRAM = {"tests", "benchmarks", "tools", "scripts", "cmake", "docs", "examples", "resources"}
WINDOW_FOLDERS = {"windows", "app"}
SOURCE_SUFFIXES = {".cpp", ".cc", ".cxx", ".h", ".hpp", ".hh", ".ui"}
HEADER_SUFFIXES = {".h", ".hpp", ".hh"}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]*)"')
UI_HEADER = re.compile(r"<header(\s[^>]*)?>\s*([^<]*?)\s*</header>")
GENERATED_FORM = re.compile(r"ui_(\w+)\.h")
CMAKE_COMMAND = re.compile(r"([A-Za-z_][A-Za-z0-9_]*)[ \t]*\(")
BRACKET_OPEN = re.compile(r"\[(=*)\[")


def skipped_top_folder(name):
    return name.startswith(".") or name.startswith("build") or name in NOT_PROGRAM


def list_files(root):
    """The project's files as paths relative to root: git's tracked files in a checkout."""
    try:
        top = subprocess.run(
            ["git", "-C", str(root), "rev-parse", "--show-toplevel"],
            capture_output=True,
            text=True,
            check=True,
        ).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        top = ""
    if top and Path(top).resolve() == root.resolve():
        listed = subprocess.run(
            ["git", "-C", str(root), "ls-files", "-z"], capture_output=True, check=True
        ).stdout.decode("utf-8", "surrogateescape")
        return sorted(name for name in listed.split("\0") if name and (root / name).is_file())
    files = []
    for folder, subfolders, names in os.walk(root):
        relative = Path(folder).relative_to(root)
        if relative == Path("."):
            subfolders[:] = [s for s in subfolders if not skipped_top_folder(s)]
        else:
            subfolders[:] = [s for s in subfolders if not s.startswith(".")]
        files.extend((relative / name).as_posix() for name in names)
    return sorted(files)


def read_text(path):
    return path.read_text(encoding="utf-8", errors="replace")


# --- CMake: the libraries, the executable and what each links ---


def skip_bracket(text, i, equals):
    """The index after the bracket closing ]=*] that opened at i."""
    end = text.find("]" + equals + "]", i)
    return len(text) if end < 0 else end + len(equals) + 2


def cmake_arguments(text, i, line):
    """Reads a command's arguments from just after its "(": (arguments, index, line)."""
    args, word, depth = [], None, 1
    n = len(text)
    while i < n:
        c = text[i]
        if c in " \t\r\n()#":
            if word is not None:
                args.append(word)
                word = None
            if c == "\n":
                line += 1
            elif c == "(":
                depth += 1
            elif c == ")":
                depth -= 1
                if depth == 0:
                    return args, i + 1, line
            elif c == "#":
                bracket = BRACKET_OPEN.match(text, i + 1)
                end = (
                    skip_bracket(text, bracket.end(), bracket.group(1))
                    if bracket
                    else text.find("\n", i)
                )
                end = n if end < 0 else end
                line += text.count("\n", i, end)
                i = end
                continue
            i += 1
        elif c == '"' and word is None:
            j, quoted = i + 1, []
            while j < n and text[j] != '"':
                if text[j] == "\\" and j + 1 < n:
                    j += 1
                quoted.append(text[j])
                j += 1
            args.append("".join(quoted))
            line += text.count("\n", i, j)
            i = j + 1
        elif c == "[" and word is None and BRACKET_OPEN.match(text, i):
            bracket = BRACKET_OPEN.match(text, i)
            end = skip_bracket(text, bracket.end(), bracket.group(1))
            args.append(text[bracket.end() : end - len(bracket.group(1)) - 2])
            line += text.count("\n", i, end)
            i = end
        else:
            word = (word or "") + c
            i += 1
    return args, i, line


def cmake_commands(text):
    """The commands of a CMake file in order: (lower-case name, arguments, line)."""
    commands, i, line, n = [], 0, 1, len(text)
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
        elif c == "#":
            bracket = BRACKET_OPEN.match(text, i + 1)
            if bracket:
                end = skip_bracket(text, bracket.end(), bracket.group(1))
            else:
                end = text.find("\n", i)
            end = n if end < 0 else end
            line += text.count("\n", i, end)
            i = end
        else:
            command = CMAKE_COMMAND.match(text, i)
            if command and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
                args, i, end_line = cmake_arguments(text, command.end(), line)
                commands.append((command.group(1).lower(), args, line))
                line = end_line
            else:
                i += 1
    return commands


class CMakeTargets:
    """Reads just enough CMake: functions and macros (their parameters bound at each call), plain
    variables, the libraries and executables declared and the items each target links."""

    def __init__(self):
        self.functions = {}
        self.variables = {}
        self.libraries = {}  # target -> file declaring it
        self.executables = {}
        self.links = {}  # target -> [(item, file, line)]

    def expand(self, args):
        expanded = []
        for arg in args:
            for _ in range(20):
                replaced = re.sub(
                    r"\$\{(\w+)\}",
                    lambda m: ";".join(self.variables.get(m.group(1), [m.group(0)])),
                    arg,
                )
                if replaced == arg:
                    break
                arg = replaced
            expanded.extend(part for part in arg.split(";") if part)
        return expanded

    def run(self, commands, file, depth=0):
        pending = iter(commands)
        for name, args, line in pending:
            if name in ("function", "macro") and args:
                body, nesting = [], 0
                for command in pending:
                    if command[0] == name:
                        nesting += 1
                    elif command[0] == "end" + name:
                        if nesting == 0:
                            break
                        nesting -= 1
                    body.append(command)
                self.functions[args[0].lower()] = (args[1:], body)
                continue
            args = self.expand(args)
            if not args:
                continue
            if name == "set":
                self.variables[args[0]] = [a for a in args[1:] if a != "PARENT_SCOPE"]
            elif name in ("add_library", "qt_add_library"):
                self.libraries.setdefault(args[0], file)
            elif name in ("add_executable", "qt_add_executable"):
                self.executables.setdefault(args[0], file)
            elif name == "target_link_libraries":
                for item in args[1:]:
                    self.links.setdefault(args[0], []).append((item, file, line))
            elif name in self.functions and depth < 10:
                params, body = self.functions[name]
                saved = self.variables
                self.variables = dict(saved)
                for index, value in enumerate(args):
                    self.variables["ARGV%d" % index] = [value]
                for param, value in zip(params, args):
                    self.variables[param] = [value]
                self.variables["ARGN"] = args[len(params) :]
                self.variables["ARGV"] = args
                self.run(body, file, depth + 1)
                self.variables = saved


def folder_of(path):
    return path.split("/", 1)[0] if "/" in path else ""


def program_folders(root, files):
    """{folder: target} for the top folders declaring kelvorn_<folder> or the kelvorn executable,
    and {folder: {linked folder: (file, line)}} from the targets' target_link_libraries."""
    cmake_files = [f for f in files if posixpath.basename(f) == "CMakeLists.txt"]
    candidates = sorted(
        {
            folder_of(f)
            for f in cmake_files
            if folder_of(f) and not skipped_top_folder(folder_of(f))
            and folder_of(f) + "/CMakeLists.txt" in cmake_files
        }
    )
    targets = CMakeTargets()
    if "CMakeLists.txt" in cmake_files:
        targets.run(cmake_commands(read_text(root / "CMakeLists.txt")), "CMakeLists.txt")
    for folder in candidates:
        own = [f for f in cmake_files if folder_of(f) == folder]
        own.sort(key=lambda f: (f.count("/"), f))
        for f in own:
            targets.run(cmake_commands(read_text(root / f)), f)

    folders = {}
    for folder in candidates:
        library = PREFIX + "_" + folder
        if folder_of(targets.libraries.get(library, "")) == folder:
            folders[folder] = library
        elif folder_of(targets.executables.get(PREFIX, "")) == folder:
            folders[folder] = PREFIX
    folder_of_target = {target: folder for folder, target in folders.items()}

    links = {folder: {} for folder in folders}
    for folder, target in folders.items():
        for item, file, line in targets.links.get(target, []):
            # Plain names and names inside generator expressions ($<BUILD_INTERFACE:kelvorn_x>).
            for name in re.findall(r"[A-Za-z0-9_.+-]+", item):
                linked = folder_of_target.get(name)
                if linked and linked != folder:
                    links[folder].setdefault(linked, (file, line))
    return folders, links


# --- Includes ---


def includes_of(root, path):
    """[(line, name)] of a source file's #include "…" lines, or of a form's <header> elements."""
    found = []
    for number, text in enumerate(read_text(root / path).splitlines(), 1):
        if path.endswith(".ui"):
            for header in UI_HEADER.finditer(text):
                if 'location="global"' not in (header.group(1) or ""):
                    found.append((number, header.group(2)))
        else:
            include = INCLUDE.match(text)
            if include:
                found.append((number, include.group(1)))
    return found


# --- Namespace-scope extern variables ---


def blank(text):
    """The text's characters replaced by spaces, its line breaks kept."""
    return "".join(c if c == "\n" else " " for c in text)


def code_only(text):
    """C++ text of the same length with comments, preprocessor lines and the contents of string and
    character literals blanked (a linkage's "C" or "C++" kept), so offsets keep their lines."""
    out, i, n, line_start = [], 0, len(text), True
    while i < n:
        c = text[i]
        if line_start and c == "#":
            end = i
            while True:
                end = text.find("\n", end)
                if end < 0:
                    end = n
                    break
                if text[end - 1] != "\\":
                    break
                end += 1
            out.append(blank(text[i:end]))
            i = end
            continue
        if c == "\n":
            line_start = True
            out.append(c)
            i += 1
            continue
        if not c.isspace():
            line_start = False
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            out.append(blank(text[i:end]))
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append(blank(text[i:end]))
            i = end
        elif c == '"':
            raw = re.search(r'(?:^|[^A-Za-z0-9_])(?:u8|[uUL])?R$', text[max(0, i - 4) : i])
            if raw:
                delimiter = re.match(r'"([^()\\ \n]{0,16})\(', text[i:])
                closing = ")" + (delimiter.group(1) if delimiter else "") + '"'
                end = text.find(closing, i + 1)
                end = n if end < 0 else end + len(closing)
            else:
                end = i + 1
                while end < n and text[end] not in '"\n':
                    end += 2 if text[end] == "\\" else 1
                end = min(end + 1, n)
            literal = text[i:end]
            out.append(literal if literal in ('"C"', '"C++"') else '"' + blank(literal[1:-1]) + '"')
            i = end
        elif c == "'":
            start = i
            while start > 0 and (text[start - 1].isalnum() or text[start - 1] in "_.'"):
                start -= 1
            if start < i and text[start].isdigit():  # a digit separator: 1'000'000
                out.append(c)
                i += 1
                continue
            end = i + 1
            while end < n and text[end] not in "'\n":
                end += 2 if text[end] == "\\" else 1
            end = min(end + 1, n)
            out.append("'" + blank(text[i + 1 : end - 1]) + "'")
            i = end
        else:
            out.append(c)
            i += 1
    return "".join(out)


def declares_variable(statement):
    """Whether an extern declaration (from "extern" on) declares a variable, not a function."""
    rest = re.sub(r'^extern\s*(?:"C(?:\+\+)?"\s*)?', "", statement)
    if rest.startswith("template") or not rest:
        return False
    previous = None
    while previous != rest:
        previous, rest = rest, re.sub(r"<[^<>]*>", "", rest)
    return "(" not in rest or re.search(r"\(\s*[*&]", rest) is not None


def namespace_scope_externs(text):
    """[(line, declaration)] of the extern variables declared outside every class and function."""
    code = code_only(text)
    found, scopes, start = [], [], 0

    def consider(end):
        extern = re.search(r"\bextern\b", code[start:end])
        if extern and all(kind == "namespace" for kind in scopes):
            at = start + extern.start()
            statement = " ".join(code[at:end].split())
            if declares_variable(statement):
                found.append((code.count("\n", 0, at) + 1, statement))

    for i, c in enumerate(code):
        if c == "{":
            before = code[start:i]
            if re.search(r'\bnamespace\b[^;{}]*$|\bextern\s*"C(?:\+\+)?"\s*$', before):
                scopes.append("namespace")
            else:
                consider(i)  # an initializer in braces: extern const Table kTable{…}
                scopes.append("other")
            start = i + 1
        elif c == "}":
            if scopes:
                scopes.pop()
            start = i + 1
        elif c == ";":
            consider(i + 1)
            start = i + 1
    return found


# --- Graphs ---


def strongly_connected(nodes, edges):
    """Tarjan's components of the graph, each a sorted list."""
    index, low, stack, on_stack, components = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for target in sorted(edges.get(node, ())):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            components.append(sorted(component))

    for node in sorted(nodes):
        if node not in index:
            visit(node)
    return components


def cycles(nodes, edges):
    """One shortest cycle through the first node of each component that has one: [a, b, …, a]."""
    found = []
    for component in strongly_connected(nodes, edges):
        if len(component) < 2:
            continue
        first, members = component[0], set(component)
        came_from, queue = {first: None}, [first]
        while queue:
            node = queue.pop(0)
            for target in sorted(edges.get(node, ())):
                if target == first:
                    path = [first]
                    while node is not None:
                        path.append(node)
                        node = came_from[node]
                    found.append(path[::-1])
                    queue = []
                    break
                if target in members and target not in came_from:
                    came_from[target] = node
                    queue.append(target)
    return found


def layer_order(nodes, edges):
    """The folders from the top layer down: by height above the bottom, members of a cycle level."""
    component_of = {}
    for number, component in enumerate(strongly_connected(nodes, edges)):
        for node in component:
            component_of[node] = number
    height = {}

    def height_of(component):
        if component not in height:
            height[component] = 0
            below = {
                component_of[target]
                for node in nodes
                if component_of[node] == component
                for target in edges.get(node, ())
            } - {component}
            height[component] = max((height_of(b) + 1 for b in below), default=0)
        return height[component]

    return sorted(nodes, key=lambda node: (-height_of(component_of[node]), node))


# --- The check ---


def check(root):
    """(printed lines, faults)."""
    files = list_files(root)
    known = set(files)
    folders, links = program_folders(root, files)
    faults = []

    forms = {}  # form base name -> folders holding a .ui of that name
    for f in files:
        if folder_of(f) in folders and f.endswith(".ui"):
            forms.setdefault(posixpath.basename(f)[: -len(".ui")], set()).add(folder_of(f))
    names = {}  # a header's file name -> its paths, for the hint at a bare include
    for f in files:
        if folder_of(f) in folders:
            names.setdefault(posixpath.basename(f), []).append(f)

    includes = {folder: {} for folder in folders}  # folder -> {included folder: first place}
    for path in files:
        folder = folder_of(path)
        if folder not in folders or posixpath.splitext(path)[1] not in SOURCE_SUFFIXES:
            continue
        for line, name in includes_of(root, path):
            written = "<header>%s</header>" if path.endswith(".ui") else '#include "%s"'
            place = "%s:%d: %s" % (path, line, written % name)
            included = None
            form = GENERATED_FORM.fullmatch(name)
            if name.endswith(".moc") and "/" not in name:
                continue
            elif form:
                holders = forms.get(form.group(1), set())
                if folder in holders:
                    continue
                if len(holders) != 1:
                    faults.append(
                        "%s: the form %s.ui is in %s"
                        % (place, form.group(1), " and ".join(sorted(holders)) or "no folder")
                    )
                    continue
                included = next(iter(holders))
            elif "/" not in name or name.startswith(("./", "../")):
                hint = names.get(posixpath.basename(name), [])
                faults.append(
                    "%s: names no folder%s"
                    % (place, " (write \"%s\")" % hint[0] if len(hint) == 1 else "")
                )
                continue
            else:
                included = folder_of(name)
                if included not in folders:
                    beside = posixpath.normpath(posixpath.join(posixpath.dirname(path), name))
                    if name not in known and beside not in known and not (root / name).is_file():
                        faults.append(
                            "%s: %s/ is not one of the program's folders and no such file exists"
                            % (place, included)
                        )
                    continue
                if name not in known and name + ".in" not in known:
                    faults.append("%s: no such file in %s/" % (place, included))
                    continue
            if included == folder:
                continue
            includes[folder].setdefault(included, place)
            if included not in links[folder]:
                faults.append(
                    "%s: %s includes %s, but %s does not link %s"
                    % (place, folder, included, folders[folder], folders[included])
                )

    for cycle in cycles(folders, includes):
        steps = "; ".join(includes[a][b] for a, b in zip(cycle, cycle[1:]))
        faults.append("include cycle: %s (%s)" % (" -> ".join(cycle), steps))
    for cycle in cycles(folders, links):
        steps = "; ".join("%s:%d" % links[a][b] for a, b in zip(cycle, cycle[1:]))
        faults.append(
            "link cycle: %s (%s)" % (" -> ".join(folders[f] for f in cycle), steps)
        )

    for path in files:
        if folder_of(path) in folders and folder_of(path) in WINDOW_FOLDERS:
            if posixpath.splitext(path)[1] in HEADER_SUFFIXES:
                for line, declaration in namespace_scope_externs(read_text(root / path)):
                    faults.append(
                        "%s:%d: %s: a global variable at namespace scope; headers in %s/ "
                        "declare none" % (path, line, declaration, folder_of(path))
                    )

    combined = {f: set(includes[f]) | set(links[f]) for f in folders}
    order = layer_order(folders, combined)
    rank = {folder: number for number, folder in enumerate(order)}
    printed = []
    for folder in order:
        below = sorted(includes[folder], key=rank.get)
        printed.append("%s -> %s" % (folder, ", ".join(below) if below else "(none)"))
    edges = sum(len(targets) for targets in includes.values())
    printed.append(
        "%d folders, %d edges, %d cycles" % (len(folders), edges, len(cycles(folders, includes)))
    )
    if not folders:
        faults.append(
            "no folder declares a %s_<folder> library or the %s executable" % (PREFIX, PREFIX)
        )
    return printed, faults


def main(argv):
    if len(argv) > 2:
        print("usage: check-layers.py [project root]", file=sys.stderr)
        return 2
    root = Path(argv[1]) if len(argv) == 2 else Path(__file__).resolve().parent.parent
    if not root.is_dir():
        print("check-layers.py: no folder %s" % root, file=sys.stderr)
        return 2
    printed, faults = check(root)
    for line in printed + faults:
        print(line)
    if faults:
        print("FAILED: %d layering fault%s" % (len(faults), "" if len(faults) == 1 else "s"))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
