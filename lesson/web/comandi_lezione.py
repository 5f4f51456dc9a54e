"""The runs of studio, marlet, drelvo and tallix that the lesson's pages, the README and
ENGINEERING.md show: in each ```console block, each command line's pipelines, and of each the
command run first, if it is one of the four.
A command after a pipe reads what another printed, and is not a run of its own."""

import os
import shlex

LEZIONE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PAGINE = ["figures.md", "figures.it.md", "further.md", "further.it.md", "../README.md",
          "../ENGINEERING.md"]
PROGRAMMI = ("studio", "marlet", "drelvo", "tallix")
SEPARATORI = (";", "&&", "||")


def corse(riga):
    """The runs of the four programs that a command line starts, each as its words."""
    lettore = shlex.shlex(riga, posix=True, punctuation_chars=True)
    lettore.whitespace_split = True
    trovate, pipeline, dopo_pipe = [], [], False
    for parola in list(lettore) + [";"]:
        if parola in SEPARATORI:
            if pipeline and pipeline[0] in PROGRAMMI:
                trovate.append(pipeline)
            pipeline, dopo_pipe = [], False
        elif parola == "|":
            dopo_pipe = True
        elif not dopo_pipe:
            pipeline.append(parola)
    return trovate


def blocchi(testo):
    """Each console block of a page: the line of its closing fence (counted from 0) and its runs."""
    righe = testo.split("\n")
    dentro, trovati, attuali = False, [], []
    for i, riga in enumerate(righe):
        r = riga.strip()
        if not dentro:
            dentro, attuali = r == "```console", []
        elif r == "```":
            dentro = False
            trovati.append((i, attuali))
        elif r.startswith("$ "):
            attuali.extend(corse(r[2:]))
    return trovati


def collegabile(parole):
    """Whether the page can make a run from its words alone: a diagnosis of files reads what
    earlier commands wrote, which the page has not."""
    return not (len(parole) > 3 and parole[:2] == ["studio", "diagnosi"])


def della_lezione():
    """Every run of the pages that the page can make, once each, in the order first shown."""
    viste = {}
    for pagina in PAGINE:
        with open(os.path.join(LEZIONE, pagina), encoding="utf-8") as f:
            for _, trovate in blocchi(f.read()):
                for parole in filter(collegabile, trovate):
                    viste.setdefault(" ".join(parole), parole)
    return list(viste.values())
