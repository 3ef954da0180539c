#!/usr/bin/env python3
"""What the API reference shows of the headers' // comments: Doxygen, with the project's
configuration and filter, over two sample headers, read back from its XML.

  doc_comments_test.py DOXYGEN DOXYFILE
"""
import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
DOXYGEN, DOXYFILE = sys.argv[1:3]


def text(element):
    return " ".join("".join(element.itertext()).split()) if element is not None else ""


class Reference(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory()
        with open(DOXYFILE, encoding="utf-8") as configuration:
            settings = configuration.read()
        settings += "\n".join([
            "",
            "INPUT = " + os.path.join(HERE, "sample.h") + " " + os.path.join(HERE, "sample_helpers.h"),
            "STRIP_FROM_PATH = " + HERE,
            "OUTPUT_DIRECTORY = " + cls.work.name,
            "USE_MDFILE_AS_MAINPAGE =",
            "GENERATE_HTML = NO",
            "GENERATE_XML = YES",
            "",
        ])
        run = subprocess.run([DOXYGEN, "-"], input=settings, capture_output=True, text=True, cwd=cls.work.name)
        cls.warnings = run.stderr
        cls.status = run.returncode
        cls.descriptions = {}  # name -> (brief, detailed)
        cls.everything = ""  # every description, of every declaration and file
        xml_dir = os.path.join(cls.work.name, "xml")
        for name in os.listdir(xml_dir):
            if not name.endswith(".xml") or name in ("index.xml", "Doxyfile.xml"):
                continue
            root = ET.parse(os.path.join(xml_dir, name)).getroot()
            for tag in ("briefdescription", "detaileddescription", "inbodydescription"):
                cls.everything += "".join(text(element) + "\n" for element in root.iter(tag))
            for compound in root.iter("compounddef"):
                cls.descriptions[text(compound.find("compoundname"))] = (
                    text(compound.find("briefdescription")), text(compound.find("detaileddescription")))
            for member in root.iter("memberdef"):
                cls.descriptions[text(member.find("name"))] = (
                    text(member.find("briefdescription")), text(member.find("detaileddescription")))
            for value in root.iter("enumvalue"):
                cls.descriptions[text(value.find("name"))] = (
                    text(value.find("briefdescription")), text(value.find("detaileddescription")))

    @classmethod
    def tearDownClass(cls):
        cls.work.cleanup()

    def test_no_warnings(self):
        self.assertEqual(self.warnings, "")
        self.assertEqual(self.status, 0)

    def test_comments_document_their_declarations(self):
        cases = [
            # The opening comment, without the class's name, characters as written.
            ("Sample", "What a header's opening comment says about its class, with \"&&\", 50 % and "
                       "<tamsel/x.h> as written, and a && b as code."),
            ("sample_helpers.h", "Helpers for samples: a header whose opening comment names no class of its own."),
            ("SampleKind", "Kinds of sample."),
            ("SAMPLE_PLAIN", "a plain one"),
            ("SAMPLE_FANCY", "a fancy one"),
            ("greet", "Greets name, with a backslash \\, a #hash and *stars*."),
            ("count", "how many greetings"),
            ("sampleCount", "A free function's contract."),
        ]
        for name, expected in cases:
            with self.subTest(name=name):
                self.assertIn(name, self.descriptions)
                brief, detailed = self.descriptions[name]
                self.assertEqual(" ".join([brief, detailed]).strip(), expected)

    def test_notes_and_comments_in_bodies_document_nothing(self):
        self.assertIn("The last name greeted.", self.everything)
        for words in ["A note about what follows", "Inside the body"]:
            with self.subTest(words=words):
                self.assertNotIn(words, self.everything)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
