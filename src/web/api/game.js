// The game for the web page: the WebAssembly build of the C++ game behind a small object.
// Calls that can fail return 0 when done and 2 when refused, with error() saying why.
import createDiceCricket from './dicecricket.mjs';

/**
 * @typedef {object} ViewNode
 * @property {string} id the widget or group id
 * @property {string} [layout] a group's layout word ("header", "battingCard", ...)
 * @property {string} [tag] a group's tag, when it has one ("CurrentBowler", ...)
 * @property {ViewNode[]} [children] a group's shown children, in order
 * @property {'label'|'button'|'dropdown'|'image'} [kind] a widget's kind
 * @property {string} [text] a label's text
 * @property {string} [caption] a button's caption
 * @property {string} [key] a button's shortcut key
 * @property {string[]} [options] a dropdown's options
 * @property {number} [selected] a dropdown's selected option, from 0
 * @property {number[]} [color] an image's colour as [r, g, b, a], each from 0 to 1
 */

/**
 * @typedef {object} View
 * @property {string} scene the scene's name ("GameMode", "Scoreboard", ...)
 * @property {number} frame frames run since the game began
 * @property {number} revision goes up when anything shown changes
 * @property {ViewNode[]} groups the shown top-level groups and loose widgets, in order
 * @property {object} [scorebook] while a match is on, its figures innings by innings: batting,
 *   bowling, total, fall of wickets, partnerships and overs (see src/session/ScorebookView.h)
 */

/**
 * @typedef {object} Game
 * @property {(seed?: string|number|bigint) => number} newGame a new game at the mode menu;
 *   a decimal 64-bit seed, or '' for a fresh one; 2 for a bad seed
 * @property {() => string} seed the seed of the game, in decimal
 * @property {(count?: number) => number} frame runs 1 to 10000000 frames
 * @property {(id: string) => number} press presses a shown button; 2 when there is none
 * @property {(id: string, index: number) => number} select picks option `index` of a dropdown
 * @property {() => number} simulateToEnd simulates to the end of the innings over the next
 *   frames, until a press stops it; 2 when there is nothing to simulate
 * @property {() => number} revision goes up when anything shown changes
 * @property {() => View} view what the scene shows
 * @property {() => object} dump the whole state, as the script driver's `dump` prints it
 * @property {() => object|null} forecastJob the forecast job of the state on the board, for
 *   forecast(): {state, n, seed}; null outside a match. A season's match that ends level with
 *   super overs to follow gives theirs, with superOver: true
 * @property {(from?: number) => {count: number, jobs: (object|null)[]}} forecastOvers the
 *   forecast jobs of the states after each over of the match from over `from` (0 the first)
 *   on, for the worm, and how many overs there are so far
 * @property {(job: object) => Forecast|null} forecast works out a job's forecast (needs no
 *   game: a worker loads the module for this alone); null when refused
 * @property {() => string} error why the last refused call was refused ('' after a done one)
 * @property {Season} season the player's season, whose match the calls above play while it is on
 * @property {Records} records the player's record book, kept by the page as text
 * @property {Daily} daily the match of the day, whose match the calls above play while it is open
 * @property {Captain} captain Captain mode on the match the calls above play
 * @property {WebAssembly.Module} module the compiled module the game runs, for another thread's
 *   createGame()
 */

/**
 * @typedef {object} Season
 * @property {() => {name: string, teams: string[]}[]} competitions the competitions and sides
 * @property {(competition: number, team: number, seed?: string,
 *   captains?: {captain: boolean, opponent: string}) => number} start a new season (indexes as
 *   listed; a decimal seed or '' for a fresh one; its Captain setting: whether the player
 *   captains his side, the computer's level for the others, off and 'dice' by default); 2 when
 *   refused
 * @property {(saved: string) => number} load a saved season, of any size; 2 with error() saying
 *   why
 * @property {() => void} end leaves the season (its save is the page's)
 * @property {() => string} save the season on, as its save; '' when none is
 * @property {() => string} step 'hub', 'toss', 'playing', 'superOver', 'finished' or ''
 * @property {() => number} next the player's next match: to its toss or its scoreboard
 * @property {() => number} simulateNext the player's next match played out at once
 * @property {(bat: boolean) => number} toss the player's call when his side won the toss
 * @property {() => boolean} matchOver whether the match on has its result
 * @property {() => number} done records the finished match: back to the hub (or its super over)
 * @property {() => number} bowlSuperOver one ball of the super over
 * @property {() => number} playOutSuperOver the super over bowled until it is decided
 * @property {() => object|null} hub what the hub shows (src/season/Hub.h), null with no season
 * @property {() => object|null} superOver the super over as shown, null away from it
 * @property {(number: number) => object|null} matchView a played match's view at its end
 * @property {(number: number) => {count: number, jobs: (object|null)[]}} matchOvers the
 *   forecast jobs of the states after each over of a played match, for its win-chance chart
 * @property {() => {played: number, job: object}[]} raceJobs the title races the hub shows that
 *   are not worked out yet, the one from here first (by the matches played before each)
 * @property {(tally: object) => number} raceAnswer hands a race played through (raceSlice's
 *   tally with every continuation in) to the hub; 2 for a tally of another season
 * @property {(job: object, tally: object|null, count: number) => object|null} raceSlice plays
 *   up to `count` more continuations of a race job onto its tally ({played, seed,
 *   continuations, titleHalves, playoffs}; null for none yet); needs no season (a worker's
 *   module has none); null when refused
 * @property {() => string} error why the last refused season call was refused
 */

/**
 * @typedef {object} Daily
 * @property {(date: string, book: string) => number} open the player's turn at the match of
 *   `date` (YYYY-MM-DD) with his streak's book as kept ('' for none): a date played already is a
 *   replay, a match begun resumes where it was; 2 for a bad date
 * @property {(date: string, actions: string, book: string) => number} shared the match of a share
 *   link's date and actions (its m=), played again as it was shared: it counts for nothing; 2
 *   when they do not play again, with error() saying why
 * @property {(address: string) => object|null} state the turn (src/season/DailyPlay.h): counts,
 *   resumed, shared, notice, entered, streak and match (the date, the sides, the handover, the
 *   result, the balls, the share line with its link to the page at `address`), and bookNotice
 *   when the book handed in could not be read (the page sets it aside); null with none open
 * @property {() => string} takeBook the book's new text once it has changed, '' when it has not
 * @property {() => void} end closes the turn: the calls go back to the single match
 * @property {() => string} error why the last refused call was refused
 */

/**
 * @typedef {object} Records
 * @property {(book: string, onlyIfNew: boolean) => number} enter the finished season on entered
 *   into the book of text `book` ('' for none yet; onlyIfNew: not when the book lists it); 2 when
 *   the book cannot be read, with error() saying why
 * @property {() => string} text the book's new text after enter(), '' when nothing was entered
 * @property {(book: string) => object|null} view what the Records screen shows of the book
 *   (src/season/RecordsView.h); null when the book cannot be read
 * @property {() => string} error why the last refused call was refused
 */

/**
 * @typedef {object} Captain
 * @property {(player: string, opponent: string) => number} mode who the player captains ('none',
 *   '1', '2', 'both') and the computer's level for the other sides ('dice', 'steady', 'shrewd'),
 *   set before the match starts; 2 when refused
 * @property {() => object|null} view Captain mode as it stands: the driver dump's "captain"
 *   fields (the choices in lower case), `on`, `mayBowlNextOver` (the cards who may bowl the next
 *   over while the player captains the field) and `options` (each choice's names, Attack first)
 * @property {(word: string) => number} intent the player's batting side's intent ('attack', ...)
 * @property {(word: string) => number} plan the player's fielding side's plan
 * @property {(card: number) => number} bowler the bowler card (1 to 6) for the over about to
 *   start, at an over change
 * @property {(card: number) => number} hold the bowler card (1 to 6) held for the next over
 *   while this one is bowled, or 0 to let the dice choose: the game gives him the over at its
 *   change, by a press or inside a simulate run; `view().nextBowler` says who is held
 * @property {() => object[]} adviceJobs the advice of each choice the player may make now, as
 *   jobs for advice(); none while no choice is his
 * @property {(job: object) => object|null} advice works out a job's advice (needs no game):
 *   {side, choice, options: [{name, win, percent}] Attack first, n, text}; null when refused
 * @property {() => string} help Captain mode's help, as `dicecricket captain` prints it
 */

/**
 * @typedef {object} Forecast
 * @property {number} n the continuations played
 * @property {string[]} teams the first and the second side to bat
 * @property {number[]} win each side's share of the continuations won, from 0 to 1
 * @property {number} tie the share tied
 * @property {number} interval the half-width of the 95 % interval
 * @property {string} text the game's line: "Win chance: Sixers 64%, Stars 35%, tie 1%"
 */

/**
 * Compiles the game's WebAssembly module from dicecricket.wasm beside this file. The page
 * compiles it once and hands it to the forecast's worker, which starts its own game from the
 * same compiled module instead of fetching the file again.
 * @returns {Promise<WebAssembly.Module>}
 */
export function compileModule() {
  const url = new URL('./dicecricket.wasm', import.meta.url);
  return WebAssembly.compileStreaming !== undefined
      ? WebAssembly.compileStreaming(fetch(url))
      : fetch(url).then((response) => response.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes));
}

/**
 * Loads the game, from `module` when given (compiled by compileModule(), here or in another
 * thread), else compiling it.
 * @param {{module?: WebAssembly.Module|Promise<WebAssembly.Module>}} [options]
 * @returns {Promise<Game>}
 */
export async function createGame({ module: given } = {}) {
  // A count or index that is not a whole number in range is passed on as -1, which the game
  // refuses, rather than rounded to some other number.
  const whole = (n) => (Number.isSafeInteger(n) && Math.abs(n) < 2 ** 31 ? n : -1);
  const compiled = await (given ?? compileModule());
  // Emscripten's loader is handed the compiled module to instantiate; a failure there rejects
  // the load rather than leaving it waiting.
  let failed = null;
  const failure = new Promise((resolve, reject) => (failed = reject));
  const module = await Promise.race([failure, createDiceCricket({
    instantiateWasm: (imports, receive) => {
      WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled), failed);
      return {};
    },
  })]);
  const api = {
    newGame: module.cwrap('dc_new_game', 'number', ['string']),
    seed: module.cwrap('dc_seed', 'string', []),
    frame: module.cwrap('dc_frame', 'number', ['number']),
    press: module.cwrap('dc_press', 'number', ['string']),
    select: module.cwrap('dc_select', 'number', ['string', 'number']),
    simulateToEnd: module.cwrap('dc_simulate_to_end', 'number', []),
    revision: module.cwrap('dc_revision', 'number', []),
    view: module.cwrap('dc_view', 'string', []),
    dump: module.cwrap('dc_dump', 'string', []),
    error: module.cwrap('dc_error', 'string', []),
    forecastJob: module.cwrap('dc_forecast_job', 'string', []),
    forecastOvers: module.cwrap('dc_forecast_overs', 'string', ['number']),
    forecast: module.cwrap('dc_forecast', 'number', ['string']),
    forecastAnswer: module.cwrap('dc_forecast_answer', 'string', []),
  };
  const call = (name, result = 'number', args = []) => module.cwrap(`dc_season_${name}`, result, args);
  // A save or a book is handed over on the heap, never the stack (which a large one would
  // overrun), and only when its size is one it may have: a larger one goes as its size alone,
  // refused.
  const onHeap = (value, most, take) => {
    const text = String(value);
    const bytes = module.lengthBytesUTF8(text);
    const at = bytes <= most ? module._malloc(bytes + 1) : 0;
    if (at === 0) return take(0, bytes);
    try {
      module.stringToUTF8(text, at, bytes + 1);
      return take(at, bytes);
    } finally {
      module._free(at);
    }
  };
  const mostSaveBytes = call('most_save_bytes')();
  const loadSaved = call('load', 'number', ['number', 'number']);
  const load = (saved) => onHeap(saved, mostSaveBytes, loadSaved);
  const seasonJson = (name, args = []) => {
    const read = call(name, 'string', args);
    return (...values) => JSON.parse(read(...values));
  };
  const season = {
    competitions: seasonJson('competitions'),
    start: ((start) => (competition, team, seed = '', { captain = false, opponent = 'dice' } = {}) =>
      start(whole(competition), whole(team), String(seed), captain ? 1 : 0, String(opponent)))(
        call('new', 'number', ['number', 'number', 'string', 'number', 'string'])),
    load,
    end: call('end', null),
    save: call('save', 'string'),
    step: call('step', 'string'),
    next: call('next'),
    simulateNext: call('simulate_next'),
    toss: ((toss) => (bat) => toss(bat ? 1 : 0))(call('toss', 'number', ['number'])),
    matchOver: ((over) => () => over() === 1)(call('match_over')),
    done: call('done'),
    bowlSuperOver: call('bowl_super_over'),
    playOutSuperOver: call('play_out_super_over'),
    hub: seasonJson('hub'),
    superOver: seasonJson('super_over'),
    matchView: ((view) => (number) => view(whole(number)))(seasonJson('match_view', ['number'])),
    matchOvers: ((overs) => (number) => overs(whole(number)))(seasonJson('match_overs', ['number'])),
    raceJobs: seasonJson('race_jobs'),
    raceAnswer: ((answer) => (tally) => answer(JSON.stringify(tally)))(call('race_answer', 'number', ['string'])),
    raceSlice: ((slice) => (job, tally, count) => {
      const text = slice(JSON.stringify(job), JSON.stringify(tally ?? null), whole(count));
      return text === '' ? null : JSON.parse(text);
    })(module.cwrap('dc_race_slice', 'string', ['string', 'string', 'number'])),
    error: call('error', 'string'),
  };
  const dailyCall = (name, result = 'number', args = []) => module.cwrap(`dc_daily_${name}`, result, args);
  const mostDailyBytes = dailyCall('most_book_bytes')();
  const openDaily = dailyCall('open', 'number', ['string', 'number', 'number']);
  const sharedDaily = dailyCall('shared', 'number', ['string', 'string', 'number', 'number']);
  const dailyState = dailyCall('state', 'string', ['string']);
  const daily = {
    open: (date, book) => onHeap(book ?? '', mostDailyBytes, (at, bytes) => openDaily(String(date), at, bytes)),
    shared: (date, actions, book) => onHeap(book ?? '', mostDailyBytes,
                                            (at, bytes) => sharedDaily(String(date), String(actions ?? ''), at, bytes)),
    state: (address) => JSON.parse(dailyState(String(address ?? ''))),
    takeBook: dailyCall('take_book', 'string'),
    end: dailyCall('end', null),
    error: dailyCall('error', 'string'),
  };
  const book = (name, result = 'number', args = []) => module.cwrap(`dc_records_${name}`, result, args);
  const mostBookBytes = book('most_bytes')();
  const enterBook = book('enter', 'number', ['number', 'number', 'number']);
  const viewBook = book('view', 'number', ['number', 'number']);
  const bookText = book('text', 'string');
  const records = {
    enter: (text, onlyIfNew) => onHeap(text ?? '', mostBookBytes, (at, bytes) => enterBook(at, bytes, onlyIfNew ? 1 : 0)),
    text: () => bookText(),
    view: (text) => (onHeap(text ?? '', mostBookBytes, viewBook) === 0 ? JSON.parse(bookText()) : null),
    error: book('error', 'string'),
  };
  const captainCall = (name, result = 'number', args = []) => module.cwrap(`dc_${name}`, result, args);
  const adviceOf = captainCall('advice', 'number', ['string']);
  const adviceAnswer = captainCall('advice_answer', 'string');
  const captain = {
    mode: ((mode) => (player, opponent) => mode(String(player), String(opponent)))(
        captainCall('captain_mode', 'number', ['string', 'string'])),
    view: ((view) => () => JSON.parse(view()))(captainCall('captain', 'string')),
    intent: ((intent) => (word) => intent(String(word)))(captainCall('captain_intent', 'number', ['string'])),
    plan: ((plan) => (word) => plan(String(word)))(captainCall('captain_plan', 'number', ['string'])),
    bowler: ((bowler) => (card) => bowler(whole(card)))(captainCall('captain_bowler', 'number', ['number'])),
    hold: ((hold) => (card) => hold(whole(card)))(captainCall('captain_hold', 'number', ['number'])),
    adviceJobs: ((jobs) => () => JSON.parse(jobs()))(captainCall('advice_jobs', 'string')),
    advice: (job) => (adviceOf(JSON.stringify(job)) === 0 ? JSON.parse(adviceAnswer()) : null),
    help: captainCall('captain_help', 'string'),
  };
  return {
    newGame: (seed = '') => api.newGame(String(seed)),
    seed: () => api.seed(),
    frame: (count = 1) => api.frame(whole(count)),
    press: (id) => api.press(String(id)),
    select: (id, index) => api.select(String(id), whole(index)),
    simulateToEnd: () => api.simulateToEnd(),
    revision: () => api.revision(),
    view: () => JSON.parse(api.view()),
    dump: () => JSON.parse(api.dump()),
    error: () => api.error(),
    forecastJob: () => JSON.parse(api.forecastJob()),
    forecastOvers: (from = 0) => JSON.parse(api.forecastOvers(whole(from))),
    forecast: (job) => (api.forecast(JSON.stringify(job)) === 0 ? JSON.parse(api.forecastAnswer()) : null),
    season,
    records,
    daily,
    captain,
    module: compiled,
  };
}
