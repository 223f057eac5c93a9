"""Puts a generated table into README.md between its two marker comments.

    <!-- begin NAME: made by TOOL, do not edit by hand -->
    ...
    <!-- end NAME -->

The content tools call `put` with the table they have just written under docs/, so the
README's copy never drifts from what is packed.
"""

import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
README = os.path.join(ROOT, "README.md")


def put(name, tool, text):
    """Replaces the README section `name` with `text`; fails when the markers are missing."""
    with open(README, encoding="utf-8") as f:
        readme = f.read()
    pattern = re.compile(r"<!-- begin %s: .*?-->\n.*?<!-- end %s -->" % (re.escape(name), re.escape(name)), re.S)
    if not pattern.search(readme):
        raise SystemExit("README.md has no section '%s' (markers <!-- begin %s: ... --> and <!-- end %s -->)"
                         % (name, name, name))
    block = "<!-- begin %s: made by %s, do not edit by hand -->\n%s\n<!-- end %s -->" % (name, tool, text.strip(), name)
    readme = pattern.sub(lambda _: block, readme, count=1)
    with open(README, "w", encoding="utf-8") as f:
        f.write(readme)
