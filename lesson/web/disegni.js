// The tables the programs print, drawn as the lesson's pictures (lesson/pictures/*.gp) draw them:
// the same columns, axes and words, the decimal comma of their Italian.
"use strict";

const disegni = (() => {
  // The rows of numbers of a table, and the names of its columns where a "# " line gives them.
  function tabella(testo) {
    const righe = [];
    let nomi = [];
    for (const riga of testo.split("\n")) {
      if (riga.startsWith("# ")) {
        const n = riga.slice(2).trim().split(/\s+/);
        if (n.length > 1) nomi = n;
        continue;
      }
      const c = riga.trim().split(/\s+/);
      if (c.length < 2) continue;
      const v = c.map(Number);
      if (v.every((x) => Number.isFinite(x))) righe.push(v);
    }
    return { righe, nomi };
  }
  // gnuplot's first colours, which the lesson's pictures draw with.
  const colori = ["#9400d3", "#009e73", "#56b4e9", "#e69f00", "#f0e442", "#0072b2", "#e51e10"];
  // A logarithmic axis's ticks at the powers of ten alone, written 10^n as the pictures write them.
  const potenze = {
    callback: (v) => {
      const n = Math.round(Math.log10(v));
      return Math.abs(v / 10 ** n - 1) < 1e-9 ? "10^" + n : "";
    },
  };
  const nome = (t, i, altrimenti) => (t.nomi[i] || altrimenti).replace(/_/g, " ");
  // At most this many points a line: a longer table is drawn from every k-th row, its last too.
  const puntiMassimi = 20000;
  function serie(t, x, y, etichetta, f = (v) => v) {
    const k = Math.ceil(t.righe.length / puntiMassimi);
    const righe = t.righe.filter((r, i) => i % k === 0 || i === t.righe.length - 1);
    return {
      label: etichetta,
      data: righe.map((r) => ({ x: r[x], y: f(r[y]) })),
      pointRadius: t.righe.length > 400 ? 0 : 2,
      borderWidth: 2,
      showLine: true,
    };
  }
  function assi(x, y, extra = {}) {
    return {
      x: { type: "linear", title: { display: true, text: x } },
      y: { type: "linear", title: { display: true, text: y } },
      ...extra,
    };
  }
  function config(titolo, datasets, scales) {
    datasets.forEach((d, i) => {
      d.borderColor = d.backgroundColor = colori[i % colori.length];
    });
    return {
      type: "scatter",
      data: { datasets },
      options: {
        locale: "it-IT",
        animation: false,
        responsive: true,
        plugins: { title: { display: true, text: titolo } },
        scales,
      },
    };
  }
  const assoluto = (v) => (v === 0 ? null : Math.abs(v));

  const caduta = (t) =>
    config(
      "Caduta da 10 m con resistenza dell'aria k·v²: integrazione",
      [serie(t, 0, 1, "quota (m)"), { ...serie(t, 0, 2, "velocità (m/s)"), yAxisID: "y1" }],
      assi("tempo (s)", "quota (m)", {
        y1: { position: "right", title: { display: true, text: "velocità (m/s)" } },
      }),
    );
  const studio = {
    traiettoria: caduta,
    confronto: (t) =>
      config(
        "Scarto della quota dalla soluzione esatta, al t stampato e a n·dt",
        [2, 3].map((i) => serie(t, 1, i, nome(t, i, "scarto"))),
        assi("tempo (s)", "scarto della quota (mm)"),
      ),
    convergenza: (t, w) => passi(t, w),
    rimedio: (t, w) => passi(t, w),
    arrotondamenti: (t) =>
      config(
        "Quanto gli arrotondamenti di y = vh·dt + y in float hanno aggiunto alla quota",
        [serie(t, 1, 2, "arrotondamenti accumulati")],
        assi("tempo (s)", "arrotondamenti accumulati della quota (mm)"),
      ),
    tempo: (t) =>
      config(
        "La colonna del tempo di drelvo: di quanto resta indietro la somma in float dei passi di 0,01 s",
        [{ ...serie(t, 0, 2, "ritardo di t"), stepped: true }],
        assi("passo n", "n·0,01 − t (10^−6 s)"),
      ),
    deriva: (t) =>
      config(
        "Somma di 1/((1−k)·k) per k da 2 a N: in singola precisione ed esatta, −(1 − 1/N)",
        [serie(t, 0, 1, "somma float da 2 a N − (−(1 − 1/N))")],
        assi("N", "float − esatta (u = 2^−24)"),
      ),
  };
  // convergenza and rimedio: |scarto| of the height against dt, both logarithmic, dt decreasing to
  // the right; convergenza's velocity columns, in mm/s, do not belong on an axis in mm.
  function passi(t, w) {
    const istante = w[w.length - 1].replace(".", ",");
    const quote = t.nomi.map((n, i) => i).filter((i) => t.nomi[i].startsWith("quota_"));
    return config(
      "Scarto della quota dalla soluzione esatta a t = " + istante + " s, in funzione del passo dt",
      quote.map((i) => serie(t, 0, i, nome(t, i, ""), assoluto)),
      {
        x: {
          type: "logarithmic",
          reverse: true,
          ticks: potenze,
          title: { display: true, text: "passo dt (s), decrescente verso destra" },
        },
        y: { type: "logarithmic", ticks: potenze, title: { display: true, text: "|scarto| (mm)" } },
      },
    );
  }
  // dispersione prints no table but a line for each arithmetic: its rms, as bars.
  function dispersione(testo) {
    const righe = testo
      .split("\n")
      .map((r) => r.match(/^(.+?): rms ([0-9.]+) mm/))
      .filter((m) => m);
    if (righe.length === 0) return null;
    return {
      type: "bar",
      data: {
        labels: righe.map((m) => m[1]),
        datasets: [{ label: "rms (mm)", data: righe.map((m) => Number(m[2])) }],
      },
      options: {
        locale: "it-IT",
        animation: false,
        plugins: { title: { display: true, text: testo.split("\n")[0] } },
        scales: { y: { title: { display: true, text: "rms (mm)" } } },
      },
    };
  }

  // The picture of a run's output, from its words (program first), or null.
  function configurazione(w, testo) {
    if (w[0] === "drelvo") return caduta(tabella(testo));
    if (w[0] !== "studio") return null;
    const parole = w.slice(1).filter((p, i, a) => !p.startsWith("--") && a[i - 1] !== "--seme");
    if (parole[0] === "dispersione") return dispersione(testo);
    const f = studio[parole[0]];
    if (!f) return null;
    const t = tabella(testo);
    return t.righe.length > 0 ? f(t, parole) : null;
  }
  return { configurazione, tabella };
})();
