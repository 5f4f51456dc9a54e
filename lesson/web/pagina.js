// The page: a command line and a form, each run in a worker of its own, its output as the program
// printed it, its table drawn. The form's words are studio's own, read from its usage.
"use strict";

const testi = {
  it: {
    titolo: "Il laboratorio della lezione",
    sottotitolo:
      "studio, marlet, drelvo e tallix compilati in WebAssembly: gli stessi sorgenti e, byte per byte, la stessa uscita del terminale.",
    programma: "Programma",
    comando: "Comando",
    esegui: "Esegui",
    riga: "Riga di comando",
    ferma: "Interrompi",
    inCorso: "in corso da",
    fermata: "interrotta dopo",
    stato: "codice di uscita",
    scarica: "Scarica drelvo.txt",
    salva: "Salva il grafico (PNG)",
    incolla: "Incolla qui l'uscita del programma oppure trascinaci sopra un file",
    uscita: "Standard output",
    errori: "Standard error",
    lingua: "English",
    troncata: "L'uscita è troppo lunga: qui ne compaiono solo i primi 4 MiB.",
    tutta: "Scarica l'uscita completa",
    sconosciuto: "programma o comando sconosciuto",
  },
  en: {
    titolo: "The lesson's lab",
    sottotitolo:
      "studio, marlet, drelvo and tallix compiled to WebAssembly: the same sources, the same bytes as in a terminal.",
    programma: "Program",
    comando: "Command",
    esegui: "Run",
    riga: "Command line",
    ferma: "Stop",
    inCorso: "running for",
    fermata: "stopped after",
    stato: "exit status",
    scarica: "Download drelvo.txt",
    salva: "Save the picture (PNG)",
    incolla: "Paste the program's output here, or drop a file",
    uscita: "Standard output",
    errori: "Standard error",
    lingua: "Italiano",
    troncata: "The output is long: its first 4 MiB are shown here.",
    tutta: "Download the whole output",
    sconosciuto: "unknown program or command",
  },
};
const programmiNoti = ["studio", "marlet", "drelvo", "tallix"];
const indirizzo = new URLSearchParams(location.search);
// The address's language if the page has it, else the first of the browser's that it has.
function linguaDelBrowser() {
  for (const l of navigator.languages || [navigator.language || ""]) {
    const prima = l.slice(0, 2).toLowerCase();
    if (Object.hasOwn(testi, prima)) return prima;
  }
  return "en";
}
const richiesta = indirizzo.get("lingua");
let lingua = Object.hasOwn(testi, richiesta || "") ? richiesta : linguaDelBrowser();
const $ = (id) => document.getElementById(id);

// Seconds to a tenth, with the decimal comma in Italian.
const secondi = (s) => s.toLocaleString(lingua, { minimumFractionDigits: 1, maximumFractionDigits: 1 }) + " s";

// What the last run ended with, its exit status or the seconds after which it was stopped, kept
// so that a switch of language rewrites it.
let statoMostrato = null;
let fermataDopo = null;
function mostraFine() {
  $("stato").textContent = statoMostrato === null ? "" : testi[lingua].stato + ": " + statoMostrato;
  if (fermataDopo !== null)
    $("progresso").textContent = testi[lingua].fermata + " " + secondi(fermataDopo);
}

function traduci() {
  document.documentElement.lang = lingua;
  for (const e of document.querySelectorAll("[data-t]")) e.textContent = testi[lingua][e.dataset.t];
  $("testo").placeholder = testi[lingua].incolla;
  mostraFine();
}

// One blob for each program: its module, then the worker's function, called.
const blob = {};
function nuovoLavoratore(programma) {
  if (!blob[programma]) {
    const testo = programmi[programma] + "\n(" + lavoratore.toString() + ")();\n";
    blob[programma] = URL.createObjectURL(new Blob([testo], { type: "text/javascript" }));
  }
  return new Worker(blob[programma]);
}

// Runs a program on its words in a worker, with the files given, and resolves to its answer; each
// line of standard error, as the program writes it, goes to `riga` meanwhile.
function corri(programma, argomenti, file, riga = () => {}) {
  const w = nuovoLavoratore(programma);
  const p = new Promise((risolvi) => {
    w.onmessage = (m) => {
      if (m.data.progresso !== undefined) {
        riga(m.data.progresso);
        return;
      }
      w.terminate();
      risolvi(m.data);
    };
  });
  w.postMessage({ programma, argomenti, file });
  return { lavoratore: w, risposta: p };
}

// studio's words, read from its usage: each command with the words it takes, the arithmetics,
// and the commands that take the options.
const uso = { comandi: [], aritmetiche: [], caduta: new Set() };
function leggiUso(testo) {
  let parte = "";
  const comandi = [];
  for (const riga of testo.split("\n")) {
    if (!riga.startsWith("  ")) {
      parte = riga;
      const m = riga.match(/\(da (\S+) a (\S+)\)/);
      if (m && riga.startsWith("Opzioni")) uso.primaCaduta = m;
      continue;
    }
    if (parte.startsWith("COMANDO PAROLE")) {
      const doppio = riga.trim().split(/\s{2,}/);
      let parole = doppio[0].split(" ");
      let descrizione = doppio.slice(1).join(" ");
      if (doppio.length === 1) {
        const tutte = doppio[0].split(" ");
        let n = 1;
        while (n < tutte.length && /^\[?([A-Z][A-Z0-9]*|float\|double)(\.\.\.)?\]?$/.test(tutte[n]))
          ++n;
        parole = tutte.slice(0, n);
        descrizione = tutte.slice(n).join(" ");
      }
      comandi.push({ nome: parole[0], parole: parole.slice(1), descrizione });
    } else if (parte.startsWith("ARITMETICA")) {
      uso.aritmetiche.push(riga.trim().split(/\s+/)[0]);
    }
  }
  uso.comandi = comandi;
  if (uso.primaCaduta) {
    const nomi = comandi.map((c) => c.nome);
    const da = nomi.indexOf(uso.primaCaduta[1]);
    const a = nomi.indexOf(uso.primaCaduta[2]);
    for (let i = da; i >= 0 && i <= a; ++i) uso.caduta.add(nomi[i]);
  }
}

// The form: the program, then for studio its command, its options where it takes them, and a
// field for each of its words, a choice where the words are few.
function scelta(valori, valore) {
  const s = document.createElement("select");
  for (const v of valori) s.add(new Option(v, v, false, v === valore));
  return s;
}
function campiDelComando() {
  const programma = $("programma").value;
  $("studio-campi").hidden = programma !== "studio";
  const parole = $("parole");
  parole.replaceChildren();
  $("incolla").hidden = true;
  if (programma === "tallix") {
    for (const [nome, v] of [["K1", "2"], ["K2", "10"]]) parole.append(campo(nome, v));
  }
  if (programma !== "studio") return;
  const c = uso.comandi.find((x) => x.nome === $("comando").value);
  $("descrizione").textContent = c ? c.descrizione : "";
  $("opzioni").hidden = !uso.caduta.has($("comando").value);
  for (const p of c ? c.parole : []) {
    const nome = p.replace(/[[\]]/g, "");
    if (nome === "ARITMETICA") parole.append(etichetta(nome, scelta(uso.aritmetiche, "float")));
    else if (nome === "float|double") parole.append(etichetta(nome, scelta(["float", "double"])));
    else if (nome === "PROGRAMMA")
      parole.append(etichetta(nome, scelta(["marlet", "drelvo", "tallix"])));
    else if (nome === "FILE...") $("incolla").hidden = false;
    else parole.append(campo(p, ""));
  }
}
function etichetta(testo, elemento) {
  const l = document.createElement("label");
  l.append(testo + " ", elemento);
  elemento.dataset.parola = testo;
  return l;
}
function campo(nome, valore) {
  const i = document.createElement("input");
  i.size = 8;
  i.value = valore;
  return etichetta(nome, i);
}

// The files a diagnosis reads: what was pasted, or a dropped file's own bytes under its name (a
// textarea's value would turn its CRLF into LF).
let nomeIncollato = "uscita.txt";
let trascinato = null;
function fileIncollati() {
  if (trascinato) return { [nomeIncollato]: trascinato };
  const testo = $("testo").value;
  return testo === "" ? {} : { [nomeIncollato]: testo };
}

// The form set to a command's words, so that it shows the run and changes it a word at a time.
function riempiModulo(w) {
  if (!programmiNoti.includes(w[0])) return;
  $("programma").value = w[0];
  let i = 1;
  if (w[0] === "studio") {
    $("senza-attrito").checked = false;
    $("seme").value = "";
    for (; i < w.length && w[i].startsWith("--"); ++i) {
      if (w[i] === "--senza-attrito") $("senza-attrito").checked = true;
      else if (w[i] === "--seme" && i + 1 < w.length) $("seme").value = w[++i];
    }
    if (i < w.length && uso.comandi.some((c) => c.nome === w[i])) $("comando").value = w[i++];
  }
  campiDelComando();
  for (const e of $("parole").querySelectorAll("[data-parola]")) if (i < w.length) e.value = w[i++];
}

function rigaDelModulo() {
  const programma = $("programma").value;
  const parole = [programma];
  if (programma === "studio") {
    if (!$("opzioni").hidden) {
      if ($("senza-attrito").checked) parole.push("--senza-attrito");
      if ($("seme").value.trim() !== "") parole.push("--seme", $("seme").value.trim());
    }
    parole.push($("comando").value);
  }
  for (const e of $("parole").querySelectorAll("[data-parola]"))
    if (e.value.trim() !== "") parole.push(e.value.trim());
  if (!$("incolla").hidden && $("testo").value !== "") parole.push(nomeIncollato);
  return parole.join(" ");
}

// A command line as a terminal's: its program first; a word of studio's alone stands for studio.
function parole(riga) {
  const w = riga.replace(/^\s*\$\s*/, "").trim().split(/\s+/).filter((x) => x !== "");
  if (w.length > 0 && !programmiNoti.includes(w[0])) w.unshift("studio");
  return w;
}

const mostrabili = 1 << 22;
let attuale = null;
let grafico = null;
function esegui(riga) {
  const w = parole(riga);
  if (attuale) ferma();
  $("riga").value = w.join(" ");
  $("eseguito").textContent = "$ " + w.join(" ");
  const uscita = $("uscita");
  delete uscita.dataset.stato;
  uscita.textContent = "";
  $("errori").textContent = "";
  $("ultima").textContent = "";
  statoMostrato = null;
  fermataDopo = null;
  mostraFine();
  $("scarica").hidden = true;
  $("troncata").hidden = true;
  $("disegno").hidden = true;
  riempiModulo(w);
  const inizio = performance.now();
  let ultima = "";
  const corsa = corri(w[0], w.slice(1), fileIncollati(), (r) => {
    ultima = r;
  });
  // Past a second: the time it has run, and the last line it wrote to standard error.
  const orologio = setInterval(() => {
    const s = (performance.now() - inizio) / 1000;
    if (s >= 1) {
      $("progresso").textContent = testi[lingua].inCorso + " " + secondi(s);
      $("ultima").textContent = ultima;
      $("ferma").hidden = false;
    }
  }, 100);
  attuale = { corsa, orologio, inizio };
  corsa.risposta.then(async (r) => {
    if (!attuale || attuale.corsa !== corsa) return;
    const testo = await r.uscita.text();
    const errori = await r.errori.text();
    if (!attuale || attuale.corsa !== corsa) return;
    clearInterval(orologio);
    attuale = null;
    $("ferma").hidden = true;
    $("progresso").textContent = "";
    $("ultima").textContent = "";
    // A page lays out a few megabytes of text at once; a longer output is shown cut at as many
    // bytes, without a character's first bytes alone at its end, and offered whole as a file.
    const lunga = r.uscita.size > mostrabili;
    uscita.textContent = lunga
      ? new TextDecoder().decode(await r.uscita.slice(0, mostrabili).arrayBuffer(), { stream: true })
      : testo;
    $("troncata").hidden = !lunga;
    $("tutta").href = URL.createObjectURL(r.uscita);
    $("errori").textContent = errori;
    statoMostrato = r.stato;
    mostraFine();
    if (r.drelvo) {
      const a = $("scarica");
      a.href = URL.createObjectURL(new Blob([r.drelvo], { type: "text/plain" }));
      a.hidden = false;
    }
    disegna(w, testo);
    // The run's time, from its start to its answer, in milliseconds.
    uscita.dataset.durata = String(performance.now() - inizio);
    uscita.dataset.stato = String(r.stato);
  });
}
function ferma() {
  if (!attuale) return;
  attuale.corsa.lavoratore.terminate();
  clearInterval(attuale.orologio);
  fermataDopo = (performance.now() - attuale.inizio) / 1000;
  mostraFine();
  $("ferma").hidden = true;
  $("uscita").dataset.stato = "fermata";
  attuale = null;
}

function disegna(w, testo) {
  if (grafico) grafico.destroy();
  grafico = null;
  const config = disegni.configurazione(w, testo);
  if (!config) return;
  $("disegno").hidden = false;
  grafico = new Chart($("tela"), config);
}

function salva() {
  const a = document.createElement("a");
  a.href = grafico.toBase64Image();
  a.download = $("riga").value.replace(/[^A-Za-z0-9.+-]+/g, "_") + ".png";
  a.click();
}

function avvia() {
  traduci();
  for (const p of programmiNoti) $("programma").add(new Option(p, p));
  for (const c of uso.comandi) $("comando").add(new Option(c.nome, c.nome));
  $("programma").onchange = campiDelComando;
  $("comando").onchange = campiDelComando;
  campiDelComando();
  $("modulo").onsubmit = (e) => {
    e.preventDefault();
    esegui(rigaDelModulo());
  };
  $("modulo-riga").onsubmit = (e) => {
    e.preventDefault();
    esegui($("riga").value);
  };
  $("ferma").onclick = ferma;
  $("salva").onclick = salva;
  $("lingua").onclick = () => {
    lingua = lingua === "it" ? "en" : "it";
    traduci();
  };
  const testo = $("testo");
  testo.ondragover = (e) => e.preventDefault();
  testo.ondrop = (e) => {
    e.preventDefault();
    const f = e.dataTransfer.files[0];
    if (!f) return;
    f.arrayBuffer().then((b) => {
      trascinato = new Uint8Array(b);
      nomeIncollato = f.name.replace(/\s+/g, "_");
      testo.value = new TextDecoder().decode(trascinato);
      testo.readOnly = true;
    });
  };
  // An edit leaves the dropped file for the text in the box.
  testo.onkeydown = () => {
    if (!trascinato) return;
    trascinato = null;
    nomeIncollato = "uscita.txt";
    testo.readOnly = false;
  };
  const comando = indirizzo.get("comando");
  if (comando) esegui(comando);
}

// The usage first, which the form is made of; then the command of the address, if any.
corri("studio", ["--help"], {}).risposta.then(async (r) => {
  leggiUso(await r.uscita.text());
  avvia();
});
