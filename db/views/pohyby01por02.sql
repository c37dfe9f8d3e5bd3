SET NAMES utf8mb4;

-- Relocation document, source rows: the movements chosen into pohybypom (the departures "00"
-- of one day to one farm, or the arrivals "97" that cancel them), one row per movement.
-- CisloFarmy is the farm they are recorded on, PriOdsExpFarma the other farm, KomuVlastnik
-- the buyer's identification number (NULL when none was entered), Rusenie "X" on a
-- cancellation. DATUM and DatUh lay out day, month and two-digit year at characters 1-2,
-- 11-12 and 21-22; a missing or zero date of death is empty.
CREATE OR REPLACE VIEW pohyby01por02 AS
SELECT p.id_pohybu, p.Farma_ID AS Farma_id, p.Vlastnik_ID AS vlastnik_id,
       f.CisFarmy AS CisloFarmy, p.POCisFarmy AS PriOdsExpFarma,
       NULLIF(TRIM(p.OVlastnik), '') AS KomuVlastnik,
       IF(p.Rusenie = 'X' OR (k.Kod = '97' AND k.Typ = 'P'), 'X', '') AS Rusenie,
       p.ZVStat AS STAT, p.JCCEHZ AS REG_CISLO,
       k.Kod AS UDALOST, k.Typ AS TypUdalosti, k.PreHlasenie, t.EU,
       DATE_FORMAT(p.DatUdal, '%d        %m        %y') AS DATUM,
       IF(p.DatUh > '1899-12-30', DATE_FORMAT(p.DatUh, '%d        %m        %y'), '') AS DatUh
FROM pohybypom p
JOIN kodudal k ON k.Udal_ID = p.Udal_ID
LEFT JOIN FarlLic f ON f.Farma_ID = p.Farma_ID
LEFT JOIN tabstat t ON t.KodSt = p.PoStat;
