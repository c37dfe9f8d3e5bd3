SET NAMES utf8mb4;

-- Code lists of the goats register. Re-runnable: every list is emptied and filled anew.

DELETE FROM kodudal;
DELETE FROM plemena;
DELETE FROM DruhProd;

-- Event codes. Typ: P arrival, O departure. PreEdit of arrivals: 0 from a registered holder or
-- cancellation of such a departure, 1 birth, 2 older living animal, 3 import, 4 birth after ET,
-- 5/8/9 cancellation of a departure 40-41 / 51-61 / 80, 6 sex correction, 7 correction of data.
-- PreEdit of departures: 0 to a registered holder, 3 export or import cancellation, 4 temporary farm,
-- 1 no destination. Udal_ID values are fixed: the program refers to several of them directly.
INSERT INTO kodudal (Udal_ID, Kod, Popis, Typ, Poznamka, PreEdit, Pohl, platny, PreHlasenie) VALUES
  (1, '03', '03 Narodenie kozlíka', 'P', 'narodenie', '1', '2', 1, 'A'),
  (2, '04', '04 Narodenie kozičky', 'P', 'narodenie', '1', '1', 1, 'A'),
  (3, '11', '11 Narodenie kozlíka po embryotransfere', 'P', 'narodenie po ET', '4', '2', 1, 'A'),
  (4, '12', '12 Narodenie kozičky po embryotransfere', 'P', 'narodenie po ET', '4', '1', 1, 'A'),
  (5, '21', '21 Zaradenie staršieho žijúceho capa', 'P', 'zaradenie staršieho', '2', '2', 1, 'A'),
  (6, '22', '22 Zaradenie staršej žijúcej kozy', 'P', 'zaradenie staršieho', '2', '1', 1, 'A'),
  (7, '23', '23 Zaradenie staršieho žijúceho kastráta', 'P', 'zaradenie staršieho', '2', '2', 1, 'A'),
  (9, '30', '30 Prevzatie stavu zvierat z CEHZ', 'P', 'prevzatie z CEHZ', '0', '', 1, 'N'),
  (10, '39', '39 Oprava evidovaných údajov', 'P', 'oprava evid. údajov', '7', '', 1, 'A'),
  (11, '31', '31 Oprava pohlavia na samca', 'P', 'oprava pohlavia', '6', '2', 1, 'A'),
  (12, '32', '32 Oprava pohlavia na samicu', 'P', 'oprava pohlavia', '6', '1', 1, 'A'),
  (13, '45', '45 Zrušenie omylom zapísanej straty alebo úhynu (odsun 40, 41)', 'P', 'zrušenie omylom', '5', '', 1, 'A'),
  (14, '55', '55 Zrušenie omylom zapísaného utratenia alebo porážky (odsun 51, 61)', 'P', 'zrušenie omylom', '8', '', 1, 'A'),
  (15, '85', '85 Zrušenie omylom zapísaného exportu (odsun 80)', 'P', 'zrušenie exportu', '9', '', 1, 'A'),
  (16, '97', '97 Zrušenie omylom zapísaného odsunu registrovanému držiteľovi', 'P', 'zrušenie premiestnenia', '0', '', 1, 'N'),
  (17, '88', '88 Zrušenie omylom zapísaného premiestnenia na dočasnú farmu', 'P', 'zrušenie dočas. farmy', '0', '', 1, 'N'),
  (18, '00', '00 Prísun od registrovaného držiteľa (premiestnenie)', 'P', 'premiestnenie', '0', '', 1, 'N'),
  (19, '00', '00 Odsun registrovanému držiteľovi (premiestnenie)', 'O', 'premiestnenie', '0', '', 1, 'N'),
  (20, '40', '40 Strata alebo krádež zvieraťa', 'O', 'strata', '1', '', 1, 'A'),
  (21, '41', '41 Úhyn', 'O', 'úhyn', '1', '', 1, 'A'),
  (22, '51', '51 Utratenie (nariadené alebo nútené)', 'O', 'utratenie', '1', '', 1, 'A'),
  (23, '61', '61 Porážka (na bitúnku alebo domáca)', 'O', 'porážka', '1', '', 1, 'A'),
  (24, '73', '73 Premiestnenie kozlíka na dočasnú farmu', 'O', 'dočasná farma', '4', '2', 1, 'N'),
  (25, '74', '74 Premiestnenie kozičky na dočasnú farmu', 'O', 'dočasná farma', '4', '1', 1, 'N'),
  (26, '99', '99 Zrušenie omylom zapísaného narodenia alebo zaradenia', 'O', 'zrušenie narodenia', '1', '', 1, 'A'),
  (27, '67', '67 Prísun capa alebo kozlíka na bitúnok', 'P', 'prísun na bitúnok', '2', '2', 1, 'A'),
  (28, '68', '68 Prísun kozy alebo kozičky na bitúnok', 'P', 'prísun na bitúnok', '2', '1', 1, 'A'),
  (29, '70', '70 Vyradenie z evidencie pri prevzatí stavu z CEHZ', 'O', 'vyradenie', '1', '', 1, 'N'),
  (30, '80', '80 Export', 'O', 'export', '3', '', 1, 'A'),
  (31, '93', '93 Zrušenie omylom zapísaného prísunu od registrovaného držiteľa', 'O', 'zrušenie prísunu', '0', '', 1, 'N'),
  (32, '96', '96 Zrušenie omylom zapísaného importu', 'O', 'zrušenie importu', '3', '', 1, 'A'),
  (34, '81', '81 Import samca', 'P', 'import', '3', '2', 1, 'A'),
  (35, '82', '82 Import samice', 'P', 'import', '3', '1', 1, 'A');

-- Breeds (X = crossbreed or breed not determined).
INSERT INTO plemena (kodpl12, nazov) VALUES
  ('BK', 'biela krátkosrstá'),
  ('HK', 'hnedá krátkosrstá'),
  ('SA', 'sánska'),
  ('AL', 'alpínska'),
  ('BU', 'búrska'),
  ('AN', 'anglonúbijská'),
  ('TO', 'toggenburská'),
  ('KA', 'kašmírska'),
  ('AG', 'angorská'),
  ('KM', 'kamerunská'),
  ('LM', 'lamancha'),
  ('MG', 'murciano-granadina'),
  ('GU', 'guernseyská'),
  ('KR', 'karpatská'),
  ('NT', 'nigérijská trpasličia'),
  ('DA', 'damascénska'),
  ('SR', 'srnčia'),
  ('PO', 'poitevinská'),
  ('X', 'kríženec, neurčené plemeno');


-- Production types.
INSERT INTO DruhProd (kod, popis) VALUES
  ('M', 'mäso'),
  ('L', 'mlieko'),
  ('S', 'srsť'),
  ('K', 'kombinov.'),
  ('P', 'plemenitba');

