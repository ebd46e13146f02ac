#!/usr/bin/env python3
"""Compose the French message text bundled into Kestrava Messages.

Writes resources/messages/KesvMessages.txt: Windows-1252, CR LF line ends,
one year line per year from 1984 to 2022, each followed by that year's
paragraphs, and a single NUL byte after the last paragraph. The output is
checked in; the fixed seed makes every run produce the same bytes. Before
exiting, the script reads the file back and checks its layout; it exits
non-zero if any property does not hold.
"""
import datetime
import random
import re
import sys
from pathlib import Path

SEED = 1984
OUT = Path(__file__).resolve().parent.parent / "resources" / "messages" / "KesvMessages.txt"
YEARS = list(range(1984, 2023))
PARAGRAPHS = 670          # 39 year lines + 2 * 670 + 38 + 3 = 1420 lines
TARGET_BYTES = 350_512
LONGEST = 1979
SPACE_SEPARATORS, DOUBLE_BLANKS, TAB_LINES, LONE_LFS, PADDED_LINES = 7, 3, 3, 4, 14
MONTHS = ["janvier", "février", "mars", "avril", "mai", "juin", "juillet",
          "août", "septembre", "octobre", "novembre", "décembre"]

OPENINGS = ["Chers enfants !", "Mes chers enfants,", "Chers enfants,", "Mes chers enfants !",
            "Chers enfants, je vous aime.", "Chers enfants, aujourd'hui encore je suis avec vous."]
CLOSINGS = ["Merci d'avoir répondu à mon appel.", "Merci d'avoir répondu à mon appel !",
            "Je vous bénis tous.", "Je suis avec vous et je vous bénis.", "Merci de votre fidélité."]
PROPER = {"Dieu", "Jésus", "Satan", "Marie", "Noël"}
MIDDLE = """\
Aujourd'hui je vous invite à la prière du cœur.
Priez, priez, priez !
Je suis avec vous et je vous protège de mon manteau maternel.
Ouvrez vos cœurs à la paix, car sans la paix vous ne pouvez pas comprendre la joie que Dieu veut vous donner.
Que le rosaire soit pour vous une force et une lumière dans les ténèbres de ce monde qui s'éloigne de Dieu.
Je désire que chaque famille se réunisse chaque soir pour prier ensemble, même quelques minutes.
Ne vous découragez pas.
Convertissez-vous, petits enfants, tant qu'il est encore temps.
Dieu vous aime d'un amour immense et il attend votre réponse.
Mettez Dieu à la première place dans votre vie, et tout le reste vous sera donné.
Je vous appelle au jeûne et à la pénitence, afin que vous découvriez la liberté des enfants de Dieu.
Soyez des porteurs de paix là où vous vivez.
Lisez l'Écriture sainte chaque jour et placez-la à un endroit visible de votre maison.
Satan est fort et il veut détruire mes projets, c'est pourquoi je vous invite à prier davantage.
Je me réjouis avec vous de chaque pas que vous faites vers la sainteté.
Pardonnez, et vous découvrirez la joie d'un cœur réconcilié.
Ma présence parmi vous est un signe de l'amour de Dieu pour chacun de vous.
Que la sainte messe devienne le centre de votre journée.
Adorez mon Fils dans le très saint sacrement de l'autel.
Je prie pour vous et j'intercède pour chacun de vous auprès de mon Fils.
Petits enfants, l'espérance ne déçoit pas lorsque vous la placez en Dieu.
Aujourd'hui encore je vous invite à l'abandon total à Dieu.
Vivez mes messages avec simplicité et humilité.
La prière est le chemin qui vous conduit à la paix intérieure.
Ne craignez rien, car je suis votre mère et je ne vous abandonne pas.
Faites de vos familles de petits jardins où fleurissent la foi, l'amour et la confiance.
Je vous invite à renoncer à tout ce qui vous éloigne de Dieu, même aux petites choses de chaque jour.
Que votre vie soit un témoignage joyeux.
Les temps que vous vivez sont des temps de grâce ; ne les laissez pas passer en vain.
Décidez-vous pour la sainteté, petits enfants.
Je vous bénis de ma bénédiction maternelle.
Priez pour la paix dans le monde et dans vos cœurs.
Le monde a besoin de votre prière, car beaucoup de cœurs sont fermés et ne connaissent pas l'amour de Dieu.
Ouvrez-vous à l'Esprit saint, afin qu'il renouvelle la face de la terre à travers vous.
Soyez patients et persévérants dans la prière.
Je désire vous conduire tous à mon Fils Jésus, qui est votre unique salut.
Remerciez Dieu pour toutes les grâces qu'il vous accorde, même pour celles que vous ne voyez pas.
Que la croix ne soit pas pour vous un fardeau, mais un signe d'amour et de victoire.
Dans le silence de votre cœur, écoutez la voix de Dieu qui vous parle.
Ne vous laissez pas tromper par les choses qui passent.
Vous êtes mes mains tendues vers ce monde qui souffre.
Consacrez-vous à mon cœur immaculé.
Je vous invite à prier particulièrement pour les jeunes, qui cherchent la joie là où elle n'est pas.
Priez pour les malades et pour ceux qui ont perdu l'espérance.
Que chacun de vous devienne une lumière pour les autres.
Petits enfants, la joie naît d'un cœur qui prie.
Aimez vos ennemis et priez pour ceux qui vous font du mal.
Je suis près de vous, même lorsque vous ne le sentez pas.
Offrez vos souffrances et vos croix pour mes intentions, car par elles vous pouvez aider beaucoup d'âmes à trouver le chemin.
Ce temps de l'Avent est pour vous un temps d'attente et de préparation.
Pendant ce carême, je vous invite à la conversion profonde du cœur.
Que la lumière de Noël entre dans vos foyers.
Confessez-vous régulièrement, car la confession est une source de paix.
Ne jugez pas, petits enfants, mais aimez.
Je vous invite à vivre dans l'humilité et l'obéissance.
Le rosaire est une arme puissante contre le mal.
Dieu ne vous force pas ; il vous laisse libres de choisir.
Soyez reconnaissants pour le don de la vie.
Protégez la création, car elle est l'œuvre de Dieu.
Réjouissez-vous avec moi, car le Seigneur est au milieu de vous.
Je vous regarde avec tendresse et je vois vos peines.
N'oubliez pas que vous êtes sur la terre comme des pèlerins en route vers le ciel.
Que votre prière devienne une rencontre vivante avec Dieu, et non une simple habitude.
Soyez unis dans l'amour.
Ma prière vous accompagne.
Je désire que vous soyez tous à moi, afin que je puisse vous offrir à Dieu comme un bouquet de fleurs.
L'amour vaincra, même lorsque la haine semble plus forte.
Petits enfants, apprenez à vous taire pour écouter.
Retournez à la lecture de la Bible et à la prière en famille.
Vous ne pouvez pas recevoir la paix si vous n'êtes pas en paix avec Dieu.
Que votre cœur soit un autel où brûle le feu de l'amour.
Ne perdez pas courage.
Je vous aime tous, même ceux qui sont loin de moi.
Répétez avec moi : « Que ta volonté soit faite. »
Beaucoup de mes enfants vivent comme si Dieu n'existait pas ; priez pour eux.
Dites chaque jour : « Jésus, j'ai confiance en toi. »
Soyez généreux envers les pauvres et ceux qui sont seuls.
Je vous appelle à être des apôtres de l'amour dans ce monde inquiet.
La sainteté n'est pas réservée à quelques-uns : elle est pour chacun de vous.
Aujourd'hui, je vous apporte la paix de mon Fils ; accueillez-la.
Naïfs sont ceux qui croient trouver le bonheur loin de Dieu.
Que la foi brûle dans vos cœurs comme une flamme qui ne s'éteint pas.
Vos prières et vos sacrifices ne sont jamais perdus.
Merci pour chaque prière que vous m'offrez.
Où est votre trésor, là aussi sera votre cœur.
Je vous invite à redécouvrir la beauté du jeûne au pain et à l'eau, le mercredi et le vendredi.
Priez le rosaire en famille.
Soyez joyeux !
Goûtez la douceur de la prière silencieuse.
Bientôt vous comprendrez la valeur de ces jours de grâce.
Ce que vous avez reçu gratuitement, donnez-le gratuitement.
Dieu connaît chacun de vous par son nom.
Que votre âme se repose en Dieu.
Préparez vos cœurs pour la fête qui vient.
Petits enfants, je vous invite à regarder en arrière et à voir tout le chemin que nous avons parcouru ensemble, car vous comprendrez alors combien Dieu vous a aimés et combien de fois il vous a relevés.
Lorsque vous priez le rosaire, méditez les mystères de la vie de mon Fils, de sa naissance à sa résurrection, et laissez-les transformer vos paroles, vos pensées et vos gestes.""".splitlines()
NOTES = """\
Les messages de cette année ont été transmis lors des rencontres de prière du soir.
Au début, les messages étaient donnés chaque semaine pour la paroisse ; ils le furent ensuite une fois par mois.
Cette année, plusieurs messages ont été donnés à l'occasion des grandes fêtes.
Les textes ci-dessous sont reproduits tels qu'ils ont été recueillis, sans correction.
Certains messages sont brefs ; d'autres, plus longs, furent lus pendant la veillée.
Les dates indiquent le jour où chaque message a été reçu.
Durant cette période, les pèlerins venaient nombreux de toute l'Europe.
Les rencontres se tenaient habituellement en fin d'après-midi, après le chapelet.
Quelques messages de cette année n'ont été conservés que sous une forme abrégée.
Le message annuel est placé à sa date, parmi les autres messages de l'année.""".splitlines()


def fill(rng, pool, m):
    """Join sentences of pool with spaces, aiming at a length of exactly m."""
    order = rng.sample(pool, len(pool))
    head = []
    for s in order:
        if len(" ".join(head + [s])) <= m - 260:
            head.append(s)
    rest = [s for s in order if s not in head]
    gap = m - len(" ".join(head)) - (1 if head else 0)
    by_len = {}
    for s in rest:
        by_len.setdefault(len(s), []).append(s)
    tails = [[s] for s in by_len.get(gap, [])[:1]]
    tails += [[a, b] for a in rest for b in by_len.get(gap - 1 - len(a), []) if b != a][:1]
    if not tails:  # no exact fit: take the closest single sentence
        tails = [min(([s] for s in rest), key=lambda t: abs(len(t[0]) - gap))]
    return " ".join(head + tails[0])


def lower_first(s):
    return s if s.split(" ", 1)[0].strip(",!") in PROPER else s[:1].lower() + s[1:]


def message(rng, date_text, target):
    """A dated message of (ideally) exactly target characters."""
    best = None
    for _ in range(60):
        opening = rng.choice(OPENINGS)
        closing = rng.choice(CLOSINGS) if target >= 120 else ""
        fixed = len(date_text) + 3 + len(opening) + 1 + (len(closing) + 1 if closing else 0)
        middle = fill(rng, MIDDLE, target - fixed) if target - fixed > 0 else ""
        if opening.endswith(","):
            middle = lower_first(middle)
        text = date_text + ' "' + " ".join(x for x in (opening, middle, closing) if x) + '"'
        if best is None or abs(len(text) - target) < abs(len(best) - target):
            best = text
        if len(best) == target:
            break
    return best


def swap_spaces(text, char, count, rng):
    """Replace count sentence-separating spaces inside the quotes by char."""
    start = text.index('"')
    spots = [m.start() + 1 for m in re.finditer(r"[.!] ", text) if m.start() > start]
    for pos in rng.sample(spots, count):
        text = text[:pos] + char + text[pos + 1:]
    return text


def build():
    rng = random.Random(SEED)
    counts = [round(8 + 0.483 * i) for i in range(len(YEARS))]
    i = 0
    while sum(counts) != PARAGRAPHS:  # settle rounding on the last ten years
        counts[-1 - i % 10] += 1 if sum(counts) < PARAGRAPHS else -1
        i += 1
    note_years = {1984, *rng.sample(YEARS[1:], 11)}
    annual_years = rng.sample(YEARS[3:], 9)
    paras = []  # dicts: year, kind, date_text, target, text
    for year, n in zip(YEARS, counts):
        if year in note_years:
            paras.append({"year": year, "kind": "note", "target": rng.randint(90, 300)})
            n -= 1
        first = datetime.date(year, 1, 1).toordinal()
        last = datetime.date(year, 12, 31).toordinal()
        days = set(rng.sample(range(first, last + 1), n))
        christmas = datetime.date(year, 12, 25).toordinal()
        if year in annual_years and christmas not in days:
            days.remove(max(days))
            days.add(christmas)
        for day in sorted(days):
            d = datetime.date.fromordinal(day)
            date_text = f"{d.day} {MONTHS[d.month - 1]} {year}"
            if year in annual_years and day == christmas:
                date_text += " Annual" if year in annual_years[:2] else " Message annuelle"
            elif rng.random() < 0.1:
                date_text += "."
            r = rng.random()
            target = (rng.randint(45, 79) if r < 0.05 else rng.randint(80, 199) if r < 0.09
                      else rng.randint(200, 400) if r < 0.62 else 400 + int(rng.random() ** 1.4 * 1400))
            paras.append({"year": year, "kind": "msg", "date_text": date_text, "target": target})
    assert len(paras) == PARAGRAPHS
    msgs = [p for p in paras if p["kind"] == "msg" and "nnu" not in p["date_text"]]
    longest, absorber = rng.sample([p for p in msgs if p["year"] >= 1995], 2)
    longest["target"] = LONGEST
    pads = rng.sample([p for p in paras if p not in (longest, absorber)], PADDED_LINES)
    for p in pads:
        p["pad"] = rng.choice([(1, 0), (2, 0), (0, 1), (0, 2), (1, 1)])
    lines = len(YEARS) + 2 * PARAGRAPHS + len(YEARS) - 1 + DOUBLE_BLANKS
    fixed_bytes = 4 * len(YEARS) + 2 * (lines - 1) + SPACE_SEPARATORS + 1 + sum(sum(p["pad"]) for p in pads)
    need = TARGET_BYTES - fixed_bytes  # characters left for the paragraph texts
    longs = [p for p in paras if p["target"] > 400 and p is not longest]
    for _ in range(3):  # scale the long paragraphs so the planned total fits
        rest = sum(p["target"] for p in paras) - sum(p["target"] for p in longs)
        factor = (need - rest) / sum(p["target"] for p in longs)
        for p in longs:
            p["target"] = max(401, min(1850, round(p["target"] * factor)))
    for p in paras:
        if p["kind"] == "note":
            p["text"] = fill(rng, NOTES, p["target"])
        else:
            p["text"] = message(rng, p["date_text"], p["target"])
    for p in (longest, absorber):  # these two must come out exact
        target = p["target"] + (need - sum(len(q["text"]) for q in paras) if p is absorber else 0)
        while len(p["text"]) != target:
            p["text"] = message(rng, p["date_text"], target)
    plain = [p for p in msgs if p not in (longest, absorber) and "pad" not in p]
    lf_para = rng.choice([p for p in plain if len(p["text"]) > 600])
    lf_para["text"] = swap_spaces(lf_para["text"], "\n", LONE_LFS, rng)
    for p in rng.sample([p for p in plain if p is not lf_para and len(p["text"]) > 150], TAB_LINES):
        p["text"] = swap_spaces(p["text"], "\t", 1, rng)
    for p in pads:
        p["text"] = " " * p["pad"][0] + p["text"] + " " * p["pad"][1]

    # Separators: one before every paragraph and one before every year line but the first.
    out, seps = [], []
    for year in YEARS:
        if out:
            seps.append(len(out)); out.append("")
        out.append(str(year))
        for i, p in enumerate(q for q in paras if q["year"] == year):
            seps.append(len(out)); out.append("")
            out.append(p["text"])
    between = [s for s in seps if out[s - 1] and not out[s - 1].isdigit()]
    doubles = set(rng.sample(between, DOUBLE_BLANKS))
    for s in rng.sample([s for s in seps if s not in doubles], SPACE_SEPARATORS):
        out[s] = " "
    for s in sorted(doubles, reverse=True):
        out.insert(s, "")
    return ("\r\n".join(out) + "\x00").encode("cp1252")


def verify(data):
    bad = []
    def check(ok, what):
        if not ok:
            bad.append(what)
    check(data.endswith(b'"\x00') and data.count(b"\x00") == 1, "ends with a quote and the only NUL byte")
    check(len(re.findall(rb"(?<!\r)\n", data)) == LONE_LFS, f"exactly {LONE_LFS} lone LF bytes")
    check(not re.search(rb"\r(?!\n)", data), "no lone CR byte")
    text = data.decode("cp1252")
    check(len(text) == len(data), "one byte per character")
    check(not re.search(r"[\x01-\x08\x0b\x0c\x0e-\x1f\x7f]", text), "no other control characters")
    lines = text[:-1].split("\r\n")
    check(345_000 <= len(data) <= 356_000, "size between 345,000 and 356,000 bytes")
    check(1400 <= len(lines) <= 1440, "between 1,400 and 1,440 lines")
    years = [l for l in lines if re.fullmatch(r"\d{4}", l)]
    check(lines[0] == "1984" and years == [str(y) for y in YEARS], "year lines 1984..2022 in order, first line 1984")
    check(all(len(l.strip(" ")) != 4 or l in years for l in lines), "only year lines are four characters long")
    blanks = [l for l in lines if l.strip(" ") == ""]
    check(blanks.count(" ") == SPACE_SEPARATORS and blanks.count("") == len(blanks) - SPACE_SEPARATORS,
          f"blank lines are empty except {SPACE_SEPARATORS} holding one space")
    runs, run = [], 0
    for i, l in enumerate(lines):
        if l.strip(" ") == "":
            run += 1
        else:
            if i:
                runs.append(run)
            run = 0
    check(run == 0 and runs.count(2) == DOUBLE_BLANKS and runs.count(1) == len(runs) - DOUBLE_BLANKS,
          f"one blank line between text lines, two in exactly {DOUBLE_BLANKS} places")
    paras = [l for l in lines if l.strip(" ") and l not in years]
    check(10 <= sum(l != l.strip(" ") for l in paras) <= 20, "10 to 20 lines with leading or trailing spaces")
    check(sum("\t" in l for l in lines) == TAB_LINES, f"exactly {TAB_LINES} lines with TAB characters")
    lf_lines = [l for l in lines if "\n" in l]
    check(len(lf_lines) == 1 and lf_lines[0].count("\n") == LONE_LFS, "all lone LFs inside one paragraph")
    date_re = re.compile(r'(\d{1,2}) (' + "|".join(MONTHS) + r') (\d{4})(\.| Message annuelle| Annual)? "([^"]*)"')
    year, last, kinds = None, None, []
    for l in lines:
        if l in years:
            year, last = int(l), None
            continue
        p = l.strip(" ")
        if not p:
            continue
        m = date_re.fullmatch(p)
        if m is None:
            check(not p[0].isdigit() and '"' not in p, f"paragraph is a message or a note: {p[:40]!r}")
            kinds.append("note")
            continue
        kinds.append(m.group(4) or "date")
        try:
            d = datetime.date(int(m.group(3)), MONTHS.index(m.group(2)) + 1, int(m.group(1)))
        except ValueError:
            d = None
        check(d is not None and d.year == year, f"valid date within its year: {p[:30]!r}")
        check(d is None or last is None or d > last, f"dates increase within the year: {p[:30]!r}")
        last = d or last
    check(kinds[0] == "note" and kinds.count("note") >= 5, "introductory notes, the first right after 1984")
    check(kinds.count(".") >= 5 and kinds.count(" Message annuelle") >= 3 and 1 <= kinds.count(" Annual") <= 2,
          "dates with a period, annual messages, one or two marked Annual")
    sizes = [len(p.strip(" ")) for p in paras]
    check(1900 <= max(sizes) <= 1979 and sizes.count(max(sizes)) == 1, "one longest paragraph of 1,900..1,979 chars")
    check(sum(200 <= s <= 400 for s in sizes) > len(sizes) / 2, "most paragraphs hold 200..400 characters")
    check(sum(s < 80 for s in sizes) >= 10 and sum(s > 1000 for s in sizes) >= 10, "some short and some long paragraphs")
    return bad, lines, paras, sizes


def main():
    data = build()
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_bytes(data)
    bad, lines, paras, sizes = verify(OUT.read_bytes())
    print(f"{OUT.name}: {len(data)} bytes, {len(lines)} lines, {len(paras)} paragraphs, "
          f"longest paragraph {max(sizes)} characters")
    for what in bad:
        print("FAILED:", what, file=sys.stderr)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
