SET NAMES utf8mb4;

-- Code lists shared by the sheep and the goat register. Re-runnable: every list is emptied and filled anew.

DELETE FROM tabstat;
DELETE FROM podkrvi;
DELETE FROM cpohl;
DELETE FROM prepravca;

-- Countries; EU: A = member state of the European Union, N = other.
INSERT INTO tabstat (KodSt, NazSt, EU) VALUES
  ('AT', 'Rakúsko', 'A'),
  ('BE', 'Belgicko', 'A'),
  ('BG', 'Bulharsko', 'A'),
  ('CY', 'Cyprus', 'A'),
  ('CZ', 'Česko', 'A'),
  ('DE', 'Nemecko', 'A'),
  ('DK', 'Dánsko', 'A'),
  ('EE', 'Estónsko', 'A'),
  ('ES', 'Španielsko', 'A'),
  ('FI', 'Fínsko', 'A'),
  ('FR', 'Francúzsko', 'A'),
  ('GR', 'Grécko', 'A'),
  ('HR', 'Chorvátsko', 'A'),
  ('HU', 'Maďarsko', 'A'),
  ('IE', 'Írsko', 'A'),
  ('IT', 'Taliansko', 'A'),
  ('LT', 'Litva', 'A'),
  ('LU', 'Luxembursko', 'A'),
  ('LV', 'Lotyšsko', 'A'),
  ('MT', 'Malta', 'A'),
  ('NL', 'Holandsko', 'A'),
  ('PL', 'Poľsko', 'A'),
  ('PT', 'Portugalsko', 'A'),
  ('RO', 'Rumunsko', 'A'),
  ('SE', 'Švédsko', 'A'),
  ('SI', 'Slovinsko', 'A'),
  ('SK', 'Slovensko', 'A'),
  ('IS', 'Island', 'N'),
  ('LI', 'Lichtenštajnsko', 'N'),
  ('NO', 'Nórsko', 'N'),
  ('CH', 'Švajčiarsko', 'N'),
  ('GB', 'Spojené kráľovstvo', 'N'),
  ('UA', 'Ukrajina', 'N'),
  ('RS', 'Srbsko', 'N'),
  ('TR', 'Turecko', 'N'),
  ('AL', 'Albánsko', 'N'),
  ('BA', 'Bosna a Hercegovina', 'N'),
  ('ME', 'Čierna Hora', 'N'),
  ('MK', 'Severné Macedónsko', 'N'),
  ('MD', 'Moldavsko', 'N'),
  ('BY', 'Bielorusko', 'N'),
  ('RU', 'Rusko', 'N'),
  ('GE', 'Gruzínsko', 'N'),
  ('AM', 'Arménsko', 'N'),
  ('AZ', 'Azerbajdžan', 'N'),
  ('KZ', 'Kazachstan', 'N'),
  ('IL', 'Izrael', 'N'),
  ('JO', 'Jordánsko', 'N'),
  ('LB', 'Libanon', 'N'),
  ('SA', 'Saudská Arábia', 'N'),
  ('AE', 'Spojené arabské emiráty', 'N'),
  ('KW', 'Kuvajt', 'N'),
  ('QA', 'Katar', 'N'),
  ('EG', 'Egypt', 'N'),
  ('LY', 'Líbya', 'N'),
  ('DZ', 'Alžírsko', 'N'),
  ('MA', 'Maroko', 'N'),
  ('TN', 'Tunisko', 'N'),
  ('US', 'Spojené štáty americké', 'N'),
  ('CA', 'Kanada', 'N'),
  ('AU', 'Austrália', 'N'),
  ('NZ', 'Nový Zéland', 'N'),
  ('ZA', 'Juhoafrická republika', 'N'),
  ('CN', 'Čína', 'N');

-- Blood shares in percent: 00 one breed, 01-04 two, 05-09 three, 10-14 four breeds.
INSERT INTO podkrvi (CisKod, Pl1, Pl2, Pl3, Pl4) VALUES
  ('00', 100, 0, 0, 0),
  ('01', 87.5, 12.5, 0, 0),
  ('02', 75, 25, 0, 0),
  ('03', 62.5, 37.5, 0, 0),
  ('04', 50, 50, 0, 0),
  ('05', 75, 12.5, 12.5, 0),
  ('06', 62.5, 25, 12.5, 0),
  ('07', 50, 37.5, 12.5, 0),
  ('08', 50, 25, 25, 0),
  ('09', 37.5, 37.5, 25, 0),
  ('10', 62.5, 12.5, 12.5, 12.5),
  ('11', 50, 25, 12.5, 12.5),
  ('12', 37.5, 37.5, 12.5, 12.5),
  ('13', 37.5, 25, 25, 12.5),
  ('14', 25, 25, 25, 25);

INSERT INTO cpohl (Pohl, Popis) VALUES
  ('1', 'samica'),
  ('2', 'samec');

-- Example carriers; the user keeps this list in the program.
INSERT INTO prepravca (RegCislo, Nazov, RegZnacVozidla) VALUES
  ('SK-T1-00417', 'Ján Hrivnák - preprava zvierat', 'ZV482BK'),
  ('SK-T2-00126', 'AGROTRANS Liptov s.r.o.', 'LM315CT'),
  ('SK-T1-00893', 'Dopravné družstvo Podpoľanie', 'DT207AB');
