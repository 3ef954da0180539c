#!/usr/bin/env python3
"""Doxygen's input filter for the toolkit's headers and pages, line for line, so that
Doxygen's line numbers stay the file's own.

  doc_comments.py FILE   (writes the filtered file to standard output)

The headers use plain // comments:
- the block that opens a header describes its class ("GuiSlider: a slider ...") and
  becomes that class's documentation; one that names no class of the header becomes the
  file's;
- a block directly above a declaration documents it; a block followed by a blank line,
  a closing brace, an access specifier or a preprocessor line is a note, not
  documentation;
- a comment at the end of a declaration's line (an enumerator, a field) documents that
  declaration.
Comments inside function bodies and initialisers stay as they are. The text of a
converted comment has Doxygen's command characters escaped, so it reads as written;
`code` spans are left alone.

The pages of docs/ are written for a Markdown reader that gives every heading an anchor
("## Finding names" is #finding-names); they get those anchors in Doxygen's form, named
after their page so that pages cannot clash, and their links to them follow.
"""
import os
import re
import sys

COMMAND_CHARACTERS = "\\@<>&%#$"
SCOPE_KEYWORDS = re.compile(
    r"^(?:template\s*<[^>]*>\s*)?(?:typedef\s+)?(?:class|struct|union|enum|namespace)\b|^extern\b")
ACCESS_SPECIFIER = re.compile(r"^(?:public|protected|private)\s*:")
NOT_DOCUMENTED = re.compile(r"^(?:$|}|#(?!\s*define\b))")


class Escaper:
    """Escapes Doxygen's command characters in comment text, outside `code` spans and
    "quoted text" (where Doxygen reads none and would show the escapes), and a * or _
    that would open Markdown emphasis. Spans and quotes may go on over the next line of
    a block."""

    def __init__(self):
        self.in_code = False
        self.in_quote = False

    def __call__(self, text):
        out = []
        for i, c in enumerate(text):
            plain = not self.in_code and not self.in_quote
            if c == "`" and not self.in_quote:
                self.in_code = not self.in_code
            elif c == '"' and not self.in_code:
                self.in_quote = not self.in_quote
            elif plain and (c in COMMAND_CHARACTERS or c in "*_" and opens_emphasis(text, i)):
                out.append("\\")
            out.append(c)
        return "".join(out)


def opens_emphasis(text, i):
    """Whether the * or _ at i begins a word, as Markdown emphasis does."""
    before = text[i - 1] if i > 0 else " "
    after = text[i + 1] if i + 1 < len(text) else " "
    return not (before.isalnum() or before in "*_") and (after.isalnum() or after in "*_")


def split_comment(line):
    """The code of a line and its // comment (None when it has none), with string and
    character literals blanked in the code so that their braces do not count."""
    code = []
    i = 0
    while i < len(line):
        c = line[i]
        if c in "\"'":
            end = i + 1
            while end < len(line) and line[end] != c:
                end += 2 if line[end] == "\\" else 1
            code.append(c + " " * (min(end, len(line)) - i - 1) + c)
            i = end + 1
            continue
        if line.startswith("//", i):
            return "".join(code), line[i:]
        code.append(c)
        i += 1
    return "".join(code), None


class Scopes:
    """Where a line is: at namespace, class or enum level (declarations) or inside a
    function body or initialiser (code), and whether a statement has begun."""

    def __init__(self):
        self.stack = []  # "scope", "enum" or "code" per open brace
        self.statement = ""
        self.parens = 0

    def at_declaration_level(self):
        return all(kind != "code" for kind in self.stack) and self.parens == 0

    def in_enum(self):
        return bool(self.stack) and self.stack[-1] == "enum"

    def between_statements(self):
        return self.at_declaration_level() and not self.statement.strip()

    def feed(self, code):
        for c in code:
            if c == "(":
                self.parens += 1
            elif c == ")":
                self.parens = max(0, self.parens - 1)
            if c == "{":
                head = self.statement.strip()
                if self.at_declaration_level() and SCOPE_KEYWORDS.match(head):
                    self.stack.append("enum" if re.match(r"^(?:typedef\s+)?enum\b", head) else "scope")
                else:
                    self.stack.append("code")
                self.statement = ""
            elif c == "}":
                if self.stack:
                    self.stack.pop()
                self.statement = ""
            elif c == ";" and self.parens == 0:
                self.statement = ""
            else:
                self.statement += c
        if self.in_enum() and self.statement.rstrip().endswith(","):
            self.statement = ""
        if ACCESS_SPECIFIER.match(self.statement.strip()):
            self.statement = ""


def opening_block(header_lines, texts):
    """A header's opening comment and the command that attaches it: to the class or
    struct its first words name ("GuiSlider: a slider ..."), without that name, when the
    header declares it; else to the file."""
    named = re.match(r"\s*([A-Za-z_]\w*):\s*(.*)$", texts[0])
    if named:
        name, rest = named.groups()
        declaration = re.compile(r"^\s*(?:template\s*<[^>]*>\s*)?(class|struct)\s+" + name + r"\b(?!\s*;)")
        for line in header_lines:
            found = declaration.match(line)
            if found:
                return [" " + rest[:1].upper() + rest[1:]] + texts[1:], "\\" + found.group(1) + " " + name
    return texts, "\\file"


def comment_block_end(lines, start):
    """The line after the block of whole-line comments that begins at start."""
    end = start
    while end < len(lines):
        code, comment = split_comment(lines[end])
        if comment is None or code.strip():
            break
        end += 1
    return end


def documents_next(scopes, following):
    """Whether a comment block directly above this line documents it."""
    return (scopes.between_statements() and not NOT_DOCUMENTED.match(following)
            and not ACCESS_SPECIFIER.match(following))


def filter_header(text):
    lines = text.split("\n")
    out = list(lines)
    scopes = Scopes()
    opened = False  # past the opening comment, or past code without one
    i = 0
    while i < len(lines):
        code, comment = split_comment(lines[i])
        if comment is not None and not code.strip():
            end = comment_block_end(lines, i)
            texts = [split_comment(lines[k])[1][2:] for k in range(i, end)]
            following = lines[end].strip() if end < len(lines) else ""
            command = None
            if not opened:
                texts, command = opening_block(lines, texts)
                opened = True
            elif documents_next(scopes, following):
                command = ""
            if command is not None:
                escape = Escaper()
                for k in range(i, end):
                    indent = lines[k][: len(lines[k]) - len(lines[k].lstrip())]
                    out[k] = indent + "///" + escape(texts[k - i])
                if command:
                    out[end - 1] += " " + command
            i = end
            continue
        i += 1
        if code.strip().startswith("#"):
            continue
        opened = opened or bool(code.strip())
        documents_line = comment is not None and scopes.at_declaration_level()
        scopes.feed(code)
        if documents_line and scopes.at_declaration_level() and not comment.startswith("///"):
            if re.search(r"[;,}]\s*$", code) or scopes.in_enum():
                # The comment keeps its column, so the line reads as before.
                out[i - 1] = lines[i - 1][: len(lines[i - 1]) - len(comment)] + "///<" + Escaper()(comment[2:])
    return "\n".join(out)


def heading_anchor(title):
    """The anchor a Markdown reader gives a heading: lower case, punctuation dropped,
    blanks as hyphens."""
    return re.sub(r"[^\w\- ]", "", title.strip().lower()).replace(" ", "-")


def filter_page(text, page):
    lines = text.split("\n")
    in_fence = False
    for i, line in enumerate(lines):
        if line.startswith("```"):
            in_fence = not in_fence
        if in_fence or line.startswith("    "):
            continue
        heading = re.match(r"^(#{2,6})\s+(.*?)\s*$", line)
        if heading and "{#" not in line:
            line = line + " {#" + page + "-" + heading_anchor(heading.group(2)) + "}"
        line = re.sub(r"\]\(#([\w\-]+)\)", "](#" + page + r"-\1)", line)
        line = re.sub(r"\]\(([\w\-]+)\.md#([\w\-]+)\)", r"](#\1-\2)", line)
        # Doxygen reads a quote after a backslash in a code span as the start of a string.
        parts = line.split("`")
        for k in range(1, len(parts), 2):
            parts[k] = parts[k].replace('\\"', "\\&quot;")
        lines[i] = "`".join(parts)
    return "\n".join(lines)


def main():
    path = sys.argv[1]
    with open(path, encoding="utf-8") as source:
        text = source.read()
    if path.endswith(".md"):
        page = os.path.splitext(os.path.basename(path))[0]
        sys.stdout.write(filter_page(text, page))
    else:
        sys.stdout.write(filter_header(text))


if __name__ == "__main__":
    main()
