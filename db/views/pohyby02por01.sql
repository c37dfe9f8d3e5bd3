SET NAMES utf8mb4;

-- Report of changes, candidates: the movements of the own farm irpar.CisFarmy in the period
-- PomHlasOd..PomHlasDo, one row per movement. TypHlas 0 takes them by registration time
-- (DatumEvid), TypHlas 1 by event date and by the event code irpar.KodUdal (every code when
-- it is empty). The reading statement leaves out the codes that are never reported and the
-- rows with hlas 1: the movement's own flag, or the movement already recorded in hlaszmien.
--
-- DATUM is the event date laid out for the form: day, month and two-digit year at characters
-- 1-2, 9-10 and 17-18. The R2_* columns are the line of the former ear tag (PovStat/PovCEHZ
-- with the movement's data) when the animal had one, NULL otherwise. EU is the membership
-- mark of the country of origin or destination.
--
-- The irpar values are one-row subqueries the server evaluates once, so the farm's movements
-- come first in the join, read from ix_pohyby_farma_datum alone (it holds every column of p;
-- only a former ear tag's line goes to the row) already in report order, with no temporary
-- table and no sort. kodudal is read by its key strictly after each movement: the code list is
-- so short that the optimizer would otherwise compare every movement with all of its rows in a
-- join buffer (or read the farm's movements once per code), several times the cost of the whole
-- selection.
--
-- The rows come in report order (event date, then movement id): pohyby03por01 numbers them as
-- they arrive, so the later stages never look the date up again nor rank the candidates.
CREATE OR REPLACE VIEW pohyby02por01 AS
SELECT p.id_pohybu, p.Farma_ID AS Farma_id,
       (SELECT f.CisFarmy FROM FarlLic f WHERE f.CisFarmy = (SELECT CisFarmy FROM irpar LIMIT 1)) AS CisloFarmy,
       p.ZVStat AS STAT, p.JCCEHZ AS REG_CISLO,
       k.Kod AS UDALOST, k.Typ AS TypUdalosti, k.PreHlasenie, t.EU,
       DATE_FORMAT(p.DatUdal, '%d      %m      %y') AS DATUM,
       p.MaStat AS STAT_MATKA, p.MaJCCEHZ AS REG_CISLO_MATKA, p.OtStat AS STAT_OTEC, p.OtJCCEHZ AS REG_CISLO_OTEC,
       p.PL1 AS PLEMENO_1, p.PL2 AS PLEMENO_2, p.PL3 AS PLEMENO_3, p.PL4 AS PLEMENO_4,
       p.KodPKrvi AS KRV, p.DruhProd,
       r.PovStat AS R2_STAT, r.PovCEHZ AS R2_REG_CISLO,
       DATE_FORMAT(r.DatUdal, '%d      %m      %y') AS R2_DATUM,
       r.MaStat AS R2_STAT_MATKA, r.MaJCCEHZ AS R2_REG_CISLO_MATKA, r.OtStat AS R2_STAT_OTEC, r.OtJCCEHZ AS R2_REG_CISLO_OTEC,
       r.PL1 AS R2_PLEMENO_1, r.PL2 AS R2_PLEMENO_2, r.PL3 AS R2_PLEMENO_3, r.PL4 AS R2_PLEMENO_4,
       r.KodPKrvi AS R2_KRV, r.DruhProd AS R2_DRUHPROD,
       IF(p.Hlas = 1 OR EXISTS (SELECT 1 FROM hlaszmien h WHERE h.id_pohybu = p.id_pohybu), 1, 0) AS hlas
FROM pohyby p
STRAIGHT_JOIN kodudal k FORCE INDEX (PRIMARY) ON k.Udal_ID = p.Udal_ID
LEFT JOIN tabstat t ON t.KodSt = p.PoStat
-- the same movement once more, only when it carries a former ear tag: its second line
LEFT JOIN pohyby r ON r.id_pohybu = p.id_pohybu AND TRIM(p.PovCEHZ) <> ''
WHERE p.Farma_ID = (SELECT f.Farma_ID FROM FarlLic f WHERE f.CisFarmy = (SELECT CisFarmy FROM irpar LIMIT 1))
  AND (((SELECT TypHlas FROM irpar LIMIT 1) = '0'
        AND p.DatumEvid BETWEEN (SELECT PomHlasOd FROM irpar LIMIT 1) AND (SELECT PomHlasDo FROM irpar LIMIT 1))
    OR ((SELECT TypHlas FROM irpar LIMIT 1) = '1'
        AND p.DatUdal BETWEEN (SELECT DATE(PomHlasOd) FROM irpar LIMIT 1) AND (SELECT DATE(PomHlasDo) FROM irpar LIMIT 1)
        AND (SELECT COALESCE(KodUdal, '') FROM irpar LIMIT 1) IN ('', k.Kod)))
ORDER BY p.DatUdal, p.id_pohybu;
