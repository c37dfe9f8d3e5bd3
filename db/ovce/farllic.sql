SET NAMES utf8mb4;

-- Own farms of the sheep installation: a farm run by a company and a slaughterhouse
-- run by a natural person. The last-report period is empty until the first report.

DELETE FROM FarlLic;

INSERT INTO FarlLic (Farma_ID, CisFarmy, Nazov, Ulica, PCislo, PSC, Obec,
                     DFirma, DrICO, DTitulPred, DMeno, DPriezvisko, DTiltulZa, DDatNar,
                     DUlica, DPCislo, DPSC, DObec, DTelefon, DFax, DEmail, HlasOd, HlasDo) VALUES
  (3, 'S45218', 'Salaš Pod Poľanou', 'Záhradná', '1204/3', '96212', 'Detva',
   'AGRO Podpoľanie s.r.o.', '36628123', NULL, NULL, NULL, NULL, NULL,
   'Štúrova', '27', '96212', 'Detva', '045 5412 318', '045 5412 319', 'podpolanie@agro-detva.sk', NULL, NULL),
  (7, 'B00412', 'Bitúnok oviec a kôz Detva', 'Priemyselná', '2181/4', '96212', 'Detva',
   NULL, NULL, 'Ing.', 'Peter', 'Mráz', 'PhD.', '1968-04-17',
   'Ľubochnianska', '14', '96212', 'Detva', '0905 318 442', NULL, 'peter.mraz@bitunokdetva.sk', NULL, NULL);
