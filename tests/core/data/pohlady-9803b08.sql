SET NAMES utf8mb4;

-- Heading of the printed reports: the farm recorded in irpar and its holder. Empty parts
-- read as empty texts, so a layout can leave out a line that has nothing to say (the IČO
-- of a holder who is a person).
CREATE OR REPLACE VIEW irparhlav AS
SELECT
  f.Farma_ID,
  f.CisFarmy,
  f.Nazov,
  COALESCE(NULLIF(CONCAT_WS(', ',
      NULLIF(CONCAT_WS(' ', NULLIF(TRIM(f.Ulica), ''), NULLIF(TRIM(f.PCislo), '')), ''),
      NULLIF(CONCAT_WS(' ', NULLIF(TRIM(f.PSC), ''), NULLIF(TRIM(f.Obec), '')), '')), ''), '') AS AdresaFarmy,
  -- A company holder is named by the company; otherwise by the person's titles and names.
  COALESCE(NULLIF(TRIM(f.DFirma), ''),
      NULLIF(CONCAT_WS(' ', NULLIF(TRIM(f.DTitulPred), ''), NULLIF(TRIM(f.DMeno), ''),
                       NULLIF(TRIM(f.DPriezvisko), ''), NULLIF(TRIM(f.DTiltulZa), '')), ''), '') AS Drzitel,
  COALESCE(TRIM(f.DrICO), '') AS DrICO,
  COALESCE(NULLIF(CONCAT_WS(', ',
      NULLIF(CONCAT_WS(' ', NULLIF(TRIM(f.DUlica), ''), NULLIF(TRIM(f.DPCislo), '')), ''),
      NULLIF(CONCAT_WS(' ', NULLIF(TRIM(f.DPSC), ''), NULLIF(TRIM(f.DObec), '')), '')), ''), '') AS AdresaDrzitela
FROM irpar i
JOIN FarlLic f ON f.CisFarmy = i.CisFarmy;
SET NAMES utf8mb4;

-- Individual register of the farm recorded in irpar: one row per stay of an animal on
-- the farm, in the order in which the register numbers its lines (arrival date, then
-- registration time).
--
-- A stay begins with an arrival on the farm; owner and production-type rows (Udal_ID 10)
-- and corrections (categories 6 and 7) begin none. A cancellation by mistake takes back the
-- animal's movement on the farm right before it when that one is of the other type: an
-- arrival of category 5, 8 or 9 or with code 97 or 88 a departure, a departure 93, 96 or 99
-- an arrival. Both then drop out, so a stay goes on over a departure entered by mistake and
-- an arrival entered by mistake begins none; a cancellation with nothing to take back drops
-- out alone.
--
-- Of the remaining movements, the departure that ends a stay is the one right after its
-- arrival; when an arrival follows instead, the stay has not ended. A departure that comes
-- first has lost its arrival to the cleanup: it keeps its line, with empty arrival columns,
-- placed and timed (DatumEvid) by the departure itself.
--
-- Animal data come from the register row. An animal removed by the cleanup has none; its
-- data then come from the snapshot in the movement that opens the line (the arrival, else
-- the departure). The register row wins as a whole whenever it exists, as it holds the
-- later corrections; mixing the two sources column by column could pair data that never
-- belonged together.
--
-- The ordered passes carry only keys and the order, so their working tables stay small;
-- the rows are read by their keys afterwards. The farm is joined as a constant, so only the
-- narrow lines are sorted, not the joined rows.
CREATE OR REPLACE VIEW pohyby17por01 AS
SELECT f.CisFarmy, s.ZVStat, s.JCCEHZ, COALESCE(r.DatNar, u.DatNar) AS DatNar, c.Popis AS PopisPohl,
       COALESCE(r.PL1, u.PL1) AS PL1, COALESCE(r.PL2, u.PL2) AS PL2, COALESCE(r.PL3, u.PL3) AS PL3,
       COALESCE(r.PL4, u.PL4) AS PL4, COALESCE(r.KodPKrvi, u.KodPKrvi) AS KodPKrvi,
       COALESCE(r.DruhProd, u.DruhProd) AS DruhProd,
       a.DatUdal, a.POCisFarmy, a.PoStat AS POStat,
       o.DatUdal AS ODatUdal, o.POCisFarmy AS OFarma, o.PoStat AS OStat, o.Poznamka AS OPoznamka,
       COALESCE(r.MaStat, u.MaStat) AS Mastat, COALESCE(r.MaJCCEHZ, u.MaJCCEHZ) AS MaJCCEHZ,
       COALESCE(r.OtStat, u.OtStat) AS OtStat, COALESCE(r.OtJCCEHZ, u.OtJCCEHZ) AS OtJCCEHZ,
       a.Poznamka, s.DatumEvid, k.Kod,
       -- the zero date means "not marked"; the register prints a marking date only when there is one
       NULLIF(COALESCE(r.DatOznacenia, u.DatOznacenia), '1899-12-30') AS DatOznacenia
FROM (
  SELECT d.ZVStat, d.JCCEHZ, d.DatUdal, d.DatumEvid, d.id_pohybu,
         IF(d.Typ = 'P', d.id_pohybu, NULL) AS Prisun,
         CASE WHEN d.Typ = 'O' THEN d.id_pohybu WHEN d.DalsiTyp = 'O' THEN d.DalsiPohyb END AS Odsun
  FROM (
    SELECT m.*, LAG(m.Typ) OVER pohyby_zvierata AS PredoslyTyp,
           LEAD(m.Typ) OVER pohyby_zvierata AS DalsiTyp,
           LEAD(m.id_pohybu) OVER pohyby_zvierata AS DalsiPohyb
    FROM (
      SELECT p.id_pohybu, p.ZVStat, p.JCCEHZ, p.DatUdal, p.DatumEvid, kody.Typ, kody.RusenyTyp,
             LEAD(kody.RusenyTyp) OVER pohyby_zvierata AS DalsiRusi
      FROM pohyby p
      JOIN (
        -- RusenyTyp: the type of movement that a cancellation by mistake takes back
        SELECT Udal_ID, Typ,
               CASE WHEN Typ = 'P' AND (PreEdit IN ('5', '8', '9') OR Kod IN ('97', '88')) THEN 'O'
                    WHEN Typ = 'O' AND Kod IN ('93', '96', '99') THEN 'P' END AS RusenyTyp
        FROM kodudal
        WHERE Typ = 'O' OR (Typ = 'P' AND Udal_ID <> 10 AND COALESCE(PreEdit, '') NOT IN ('6', '7'))
      ) kody ON kody.Udal_ID = p.Udal_ID
      WHERE p.Farma_ID = (SELECT IRPar_ID FROM irpar LIMIT 1)
      WINDOW pohyby_zvierata AS (PARTITION BY p.ZVStat, p.JCCEHZ ORDER BY p.DatUdal, p.DatumEvid, p.id_pohybu)
    ) m
    WHERE m.RusenyTyp IS NULL AND m.Typ <> COALESCE(m.DalsiRusi, '')
    WINDOW pohyby_zvierata AS (PARTITION BY m.ZVStat, m.JCCEHZ ORDER BY m.DatUdal, m.DatumEvid, m.id_pohybu)
  ) d
  WHERE d.Typ = 'P' OR d.PredoslyTyp IS NULL
) s
JOIN FarlLic f ON f.Farma_ID = (SELECT IRPar_ID FROM irpar LIMIT 1)
LEFT JOIN pohyby a ON a.id_pohybu = s.Prisun
LEFT JOIN kodudal k ON k.Udal_ID = a.Udal_ID
LEFT JOIN pohyby o ON o.id_pohybu = s.Odsun
LEFT JOIN RegZv r ON r.ZVStat = s.ZVStat AND r.JCCEHZ = s.JCCEHZ
LEFT JOIN pohyby u ON r.ZVStat IS NULL AND u.id_pohybu = s.id_pohybu
LEFT JOIN cpohl c ON c.Pohl = COALESCE(r.Pohlavie, u.Pohlavie)
ORDER BY s.DatUdal, s.DatumEvid, s.id_pohybu;
