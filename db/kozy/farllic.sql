SET NAMES utf8mb4;

-- Own farms of the goat installation: a farm run by a natural person and a slaughterhouse
-- run by a company. The last-report period is empty until the first report.

DELETE FROM FarlLic;

INSERT INTO FarlLic (Farma_ID, CisFarmy, Nazov, Ulica, PCislo, PSC, Obec,
                     DFirma, DrICO, DTitulPred, DMeno, DPriezvisko, DTiltulZa, DDatNar,
                     DUlica, DPCislo, DPSC, DObec, DTelefon, DFax, DEmail, HlasOd, HlasDo) VALUES
  (3, 'L21537', 'Kozia farma Pod Magurou', 'Pod lesom', '412', '02712', 'Liesek',
   NULL, NULL, 'MVDr.', 'Katarína', 'Ondrejková', 'PhD.', '1979-09-23',
   'Hlavná', '87', '02712', 'Liesek', '0915 604 221', NULL, 'ondrejkova.kozy@gmail.com', NULL, NULL),
  (7, 'B00518', 'Bitúnok Tekov', 'Ku Bitúnku', '7', '93401', 'Levice',
   'Mäsokombinát Tekov, a.s.', '31411734', NULL, NULL, NULL, NULL, NULL,
   'Ku Bitúnku', '7', '93401', 'Levice', '036 6312 700', '036 6312 701', 'bitunok@masokombinat-tekov.sk', NULL, NULL);
